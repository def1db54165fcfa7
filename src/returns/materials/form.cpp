#include "returns/materials/approval.h"
#include "returns/materials/material_return.h"
#include "returns/return_form.h"

namespace qarvo {
namespace {

std::vector<ListColumn> columns(const INTransDtl& line)
{
    return {{"Oper No", line.OrderLineNo, {}, 12},
            {"Item ID", line.ItemID, {}, 16},
            {"Description", line.Description, {}, 30},
            {"Qty", line.QT},
            {"Unit", line.UnitID},
            {"Inv Qty", line.Qty}};
}

class MaterialReturnForm final : public ReturnForm {
public:
    MaterialReturnForm(MovementWindow& window, short viewOnly) : ReturnForm(kind(), window, viewOnly) {}

private:
    static MovementFormKind kind()
    {
        return {
            .procedure = "FReturnMaterialtoWH",
            .codes = {Direction::toWarehouse, Goods::materials},
            .goods = materialRules,
            .approval = materialReturnApproval(),
            .texts = {.inserting = "Return Material - Record Will Be Added",
                      .changing = "Return Material - Record Will Be Changed",
                      .orderPrompt = "Return Order No:",
                      .orderIsFixed = "Return Order No cannot be changed",
                      .dateBeforeOrder = "Transaction date must be later than or equal with return order date (",
                      .locationIsFixed = locationIsFixed},
            .locationChecks = {isNotTheOtherEnd(sameLocation), isInNoForeignWarehouse},
            .columns = columns,
            .lineForm = fReturnMaterialtoWHDtl,
        };
    }

    void showMode() override
    {
        ReturnForm::showMode();
        lines_.setHeader(line_.OrderLineNo, fulfilsOrder() ? "Order LineNo" : "Oper No");
    }
};

} // namespace

void fReturnMaterialtoWH(short viewOnly)
{
    MovementWindow window;
    MaterialReturnForm(window, viewOnly).run();
}

} // namespace qarvo
