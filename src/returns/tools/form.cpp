/*
 * Runs the header form of a tool return on a window that lives as long as the call. kind() hands
 * the shared return form its texts, location checks, columns, approval rules and line form, and
 * orderIsMissing() settles what follows when the user has to pick an order.
 */
#include "returns/return_form.h"
#include "returns/tools/approval.h"
#include "returns/tools/tool_return.h"

namespace qarvo {
namespace {

class ToolReturnForm final : public ReturnForm {
public:
    ToolReturnForm(MovementWindow& window, short viewOnly) : ReturnForm(kind(), window, viewOnly) {}

private:
    // Static, because the constructor calls it for the base class's argument, when no part of this
    // object exists yet.
    static MovementFormKind kind()
    {
        return {
            .procedure = "FReturnTool",
            .codes = {Direction::toWarehouse, Goods::tools},
            .goods = toolRules,
            .approval = toolReturnApproval(),
            .texts = {.inserting = "Return Tools - Record Will Be Added",
                      .changing = "Return Tools - Record Will Be Changed",
                      .orderPrompt = "Return Order Tool No:",
                      .orderIsFixed = "Return Order Tool No cannot be changed",
                      .dateBeforeOrder = "Transaction date must be later than or equal with return order tools date (",
                      .locationIsFixed = locationIsFixed},
            .locationChecks = {keepsLots("Cannot change To LocationID. This location doesn't use lot."),
                               isNotTheOtherEnd(sameLocation), isInNoForeignWarehouse},
            .columns = toolColumns,
            .lineForm = fReturnToolsDtl,
        };
    }

    /// A number picked here is only put into the entry: the order is taken when the entry is next accepted.
    Outcome orderIsMissing() override
    {
        if (pickOrder())
            window_.setHint("Type this number, or look it up again, to take the order.");
        // Stops after a successful pick too, so that the form does not go on with an order whose
        // data it has not taken.
        return Outcome::stop;
    }
};

} // namespace

void fReturnTool(short viewOnly)
{
    // Must come before the form, which works on it throughout run().
    MovementWindow window;
    ToolReturnForm(window, viewOnly).run();
}

} // namespace qarvo
