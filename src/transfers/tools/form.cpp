/*
 * Runs the header form of a tool transfer to production. To the shared transfer form it adds a
 * list of returns, keeps the globals on the selected tool and resets the operations with the
 * production order. The flag productionIsHeld_ ties the overrides together: setUp() sets it for a
 * stored transfer, the steps for lock, rate period and date may clear it, and enableKeyFields()
 * applies it to the window.
 */
#include "common/movement_conditions.h"
#include "pickers/movement_lists.h"
#include "transfers/tools/approval.h"
#include "transfers/tools/tool_transfer.h"
#include "transfers/transfer_form.h"

namespace qarvo {
namespace {

class ToolTransferForm final : public TransferForm {
public:
    ToolTransferForm(MovementWindow& window, short viewOnly) : TransferForm(kind(), window, viewOnly)
    {
        // ID and number are replaced together, because only the pair names a unit.
        onNewSelection(window.lines, [this] {
            globals().toolID = line_.ItemID;
            globals().toolNo = line_.toolNumber();
        });
        // Void returns count too, and the list of returned tools answers to the first mode.
        offerList(window.returned, documentsOf(transCode::movement, {Direction::toWarehouse, Goods::tools}),
                  ModuleGlobals::ListMode::issues, selectInTransHdrTools);
        // Operations chosen for one production order need not exist in another, so the range
        // starts afresh.
        onCheck(window.productionOrder.entry, [this] { operations_.reset(); });
        // The user's setting only presets the tick here. The other kinds of document don't offer it without.
        onWindowEvent(EventType::windowOpened,
                      [this] { window_.approval.immediate.enable(isInserting(), Reason::setUp); });
        restEntityAfterOtherWindows();
    }

private:
    // Static, because it supplies the base class's argument before this object exists.
    static MovementFormKind kind()
    {
        return {
            .procedure = "FTransferTool",
            .codes = {Direction::toProduction, Goods::tools},
            .goods = toolRules,
            .approval = toolTransferApproval(),
            .texts = {.inserting = "Transfer Tools - Record Will Be Added",
                      .changing = "Transfer Tools - Record Will Be Changed",
                      .orderPrompt = "Trf Order Tool No:",
                      .orderIsFixed = "Transfer Order Tool No cannot be changed",
                      .dateBeforeOrder = "Transaction date must be later then equal with transfer order tools date(",
                      .locationIsFixed = locationIsFixed},
            .locationChecks = {keepsLots("Cannot change From LocationID. This location doesn't use lot."),
                               isInUsersWarehouse, isNotTheOtherEnd(sameLocation)},
            .columns = toolColumns,
            .lineForm = fTransferToolsDtl,
        };
    }

    Outcome setUp() override
    {
        // Set before the base class runs, so that the flag is already right if the key fields are
        // enabled during its setup.
        productionIsHeld_ = !isInserting();
        return TransferForm::setUp();
    }

    void applyLock() override
    {
        // Read before the base class applies the lock, since only the step from signed to unsigned
        // releases the production order. A stored transfer that was not signed before stays held.
        const bool wasSigned = isSigned();
        TransferForm::applyLock();
        if (wasSigned && !isSigned())
            productionIsHeld_ = false;
    }

    void ratePeriodAccepted() override
    {
        TransferForm::ratePeriodAccepted();
        productionIsHeld_ = false;
    }

    void dateAccepted() override
    {
        // Has to be read before the base class takes the date, which may change the period. A date
        // that moves the transfer from period 5 to 6 releases the production order, unless the
        // lines are frozen; a date within period 5 does not.
        const int ratePeriodBefore = header_.XRPeriod;
        TransferForm::dateAccepted();
        if (header_.XRPeriod != ratePeriodBefore && !linesAreFrozen())
            productionIsHeld_ = false;
    }

    void enableKeyFields() override
    {
        TransferForm::enableKeyFields();
        // These settings follow the base class's, so that they have the last word.
        window_.production.enable(!productionIsHeld_);
        // Neither waits for the rate.
        window_.order.line.enable();
        window_.from.line.enable(!keysAreFrozen() && !fulfilsOrder());
    }

    // Keeping the production order also brings back its full range of operations.
    void productionOrderKept() override { operations_.reset(); }
    [[nodiscard]] Sql isOfSelectedLine() const override { return isSelectedTool(); }
    // A rate is needed on top of what other transfers need to be complete.
    [[nodiscard]] bool isComplete() const override { return TransferForm::isComplete() && ratePeriod_.hasRate(); }

    /// A stored transfer keeps its production order and operations until it is unapproved or gets another rate period.
    bool productionIsHeld_ = false;
};

} // namespace

void fTransferTool(short viewOnly)
{
    MovementWindow window;
    ToolTransferForm(window, viewOnly).run();
}

} // namespace qarvo
