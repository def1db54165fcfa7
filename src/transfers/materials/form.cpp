/*
 * Runs the header form of a material transfer to production. The constructor adds to the shared
 * transfer form the lists of issues and returns, the storing after an operation is accepted, and
 * the Price right. kind() describes the document to the base class, while showMode() and
 * orderIsMissing() adapt the form to transfers that fulfil an order.
 */
#include "common/movement_conditions.h"
#include "pickers/movement_lists.h"
#include "platform/data/conditions.h"
#include "transfers/materials/approval.h"
#include "transfers/materials/material_transfer.h"
#include "transfers/transfer_form.h"

namespace qarvo {
namespace {

// Used by the form's kind and by the filter of the issues list, so that both mean the same
// direction and goods.
constexpr KindCodes codes{Direction::toProduction, Goods::materials};

std::vector<ListColumn> columns(const INTransDtl& line)
{
    // QT counts in the line's UnitID and Qty in the item's inventory unit, so the two differ
    // whenever the units do.
    return {{"Item ID", line.ItemID, {}, 16},
            {"Description", line.Description, {}, 30},
            {"Qty", line.QT},
            {"UnitID", line.UnitID},
            {"Inventory Qty", line.Qty}};
}

class MaterialTransferForm final : public TransferForm {
public:
    MaterialTransferForm(MovementWindow& window, short viewOnly) : TransferForm(kind(), window, viewOnly)
    {
        // Shared by both lists below: neither offers void documents.
        const Sql notVoid = is(header_.Void_, 0);
        offerList(window.issued, documentsOf(transCode::issue, codes) && notVoid, ModuleGlobals::ListMode::issues,
                  selectInTransHdr);
        offerList(window.returned,
                  documentsOf(transCode::movement, {Direction::toWarehouse, Goods::materials}) && notVoid,
                  ModuleGlobals::ListMode::returns, selectInTransHdr);

        // Either operation may be accepted last, so each of them tries to store the document.
        onAccepted(window.operations.first, [this] { return storeIfComplete(); });
        onAccepted(window.operations.last, [this] { return storeIfComplete(); });
        // Both cost columns come and go with this right, which kind() adds to the common movement
        // rights.
        rights_.governs("Price", [this](bool allowed) {
            lines_.showColumn(line_.COGSUnit, allowed);
            lines_.showColumn(line_.COGSUnit2, allowed);
        });
    }

private:
    static MovementFormKind kind()
    {
        return {
            .procedure = "FTransferMaterialtoProd",
            .accessKeyList = std::string(movementFormRights) + "|Price",
            .codes = codes,
            .goods = materialRules,
            .approval = materialTransferApproval(),
            .texts = {.inserting = "Transfer Material - Record Will Be Added",
                      .changing = "Transfer Material-Record Will Be Changed",
                      .orderPrompt = "Transfer Order No:",
                      .orderIsFixed = "Transfer Order No cannot be changed",
                      .dateBeforeOrder = "Transaction date must be later then equal with transfer order date(",
                      .locationIsFixed = locationIsFixed},
            .locationChecks = {isInUsersWarehouse, isNotTheOtherEnd(sameLocation)},
            .columns = columns,
            .lineForm = fTransferMaterialtoProdDtl,
        };
    }

    void showMode() override
    {
        TransferForm::showMode();
        // A transfer that fulfils an order offers neither list.
        show({window_.issued, window_.returned}, !fulfilsOrder());
    }

    Outcome orderIsMissing() override
    {
        if (!pickOrder())
            return Outcome::stop;
        // The picked number is acted on at once and the form goes on; only a pick that was given
        // up stops it.
        press(window_.order.entry);
        return Outcome::proceed;
    }
};

} // namespace

void fTransferMaterialtoProd(short viewOnly)
{
    MovementWindow window;
    MaterialTransferForm(window, viewOnly).run();
}

} // namespace qarvo
