/*
 * Edits one line of a tool transfer and keeps its tool in agreement with the production plan.
 * setUp() decides whether the user may set the planning tick, agreesWithPlan() holds a tool
 * against it, and changing the tick drops the tool already chosen. Only save() writes the tick and
 * the link to the plan into the line, just before the base class stores it.
 */
#include "documents/movement/tool_line_form.h"
#include "platform/classes/messages.h"
#include "platform/records/production.h"
#include "platform/siblings/settings.h"
#include "transfers/tools/tool_transfer.h"

namespace qarvo {
namespace {

/// A line for an operation takes a planned unit exactly when its tick is set.
class ToolTransferLineForm final : public ToolLineForm {
public:
    explicit ToolTransferLineForm(ToolLineWindow& window)
        : ToolLineForm("FTransferToolsDtl", window, {operationsInRange, "Transfer Tools", "Transfer Tools"})
    {
        onAccepted(window.usePlan, &ToolTransferLineForm::takePlanningTick);
    }

private:
    Outcome setUp() override
    {
        if (ToolLineForm::setUp() == Outcome::stop)
            return Outcome::stop;
        const bool choosesTool = isInserting() && !fulfilsOrder();
        window_.usePlan.enable(choosesTool);
        // A new line outside an order starts with the general setting; otherwise the tick shows
        // what the line holds.
        window_.usePlan.set(choosesTool ? linesFollowThePlan() : line_.UsePlanItem != 0);
        return Outcome::proceed;
    }

    [[nodiscard]] bool usesPlan() const override { return window_.usePlan.value(); }

    /// 0 if the line's unit is not planned for the operation.
    [[nodiscard]] int planKey(int operation) const
    {
        MF_OrderDtlTools planned;
        // All three values must match. The record is a fresh one, so its key is still 0 when no
        // row is found.
        planned.fetchBy(
            {{planned.Sys2, operation}, {planned.ToolID, line_.ItemID}, {planned.ToolNo, line_.toolNumber()}});
        return planned.PKSys;
    }

    bool agreesWithPlan() override
    {
        // A line that fulfils an order is not held against the tick.
        if (fulfilsOrder())
            return true;
        // Must exist before the lookup: a failed query would also give key 0 and pass for an
        // unplanned tool.
        const sql::Watch watch;
        const bool isPlanned = planKey(operationKey()) != 0;
        if (watch.failed())
            return false;
        if (isPlanned && !usesPlan())
            warn("Tool ID = " + line_.ItemID + " , Tool No = " + line_.toolNumber() +
                     " used in planning.|Please choose another tool or tick on option \"use item from planning\"!",
                 MessageIcon::information);
        // Planned with the tick and unplanned without it both pass. A ticked but unplanned tool is
        // refused with no message from here.
        return isPlanned == usesPlan();
    }

    void takePlanningTick()
    {
        // Without a tool there is nothing to lose, so the new tick stands unasked.
        if (line_.toolNumber().empty())
            return;
        if (confirm("Question", "Changing this option will reset detail tool.|Do you want to continue?"))
            forgetTool();
        else
            window_.usePlan.set(!usesPlan());
    }

    /// The link waits for OK, because the server marks the planned tool issued as soon as it is stored, and for good.
    bool save() override
    {
        line_.UsePlanItem = usesPlan() ? 1 : 0;
        // A line of an order gets its tick stored too, but its operation and plan keys are left as
        // they are.
        if (usesPlan() && !fulfilsOrder()) {
            // Read once, so that both keys belong to the same operation.
            const int operation = operationKey();
            line_.operationKey() = operation;
            line_.planKey() = planKey(operation);
        }
        return ToolLineForm::save();
    }
};

} // namespace

void fTransferToolsDtl()
{
    ToolLineWindow window("Update Transfer Tools Detail");
    ToolTransferLineForm(window).run();
}

} // namespace qarvo
