/*
 * Edits one line of a material transfer: its item, unit and quantity. Accepting an item runs
 * takeItem(), which links it to the production plan, reads the figures, proposes a quantity and
 * tests it; a new quantity or unit ends in the same testQuantity(). The tests use the figures
 * shown in the window, so readFigures() has to run after each change of item. On OK the line is
 * stored first, and then the order's remainder is asked for again.
 */
#include "documents/movement/material_line_form.h"
#include "documents/production_plan.h"
#include "documents/quantities.h"
#include "pickers/item_pickers.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/records/approval.h"
#include "platform/siblings/settings.h"
#include "transfers/materials/material_transfer.h"

#include <algorithm>

namespace qarvo {
namespace {

const MaterialLineKind transferLine{
    .procedure = "FTransferMaterialtoProdDtl",
    .accessKeyList = "Access|UseBom|SecondaryQty|UnitID|Extra Field",
    .extraFields = {"Transfer Material to Production"},
    .source = {operationsInRange, "Transfer Material", "Transfer Material"},
};

// Both in the inventory unit, and net of every stored line.

Decimal untransferredEstimate(int planKey)
{
    // The difference is taken in the plan's unit and then converted: of 100 estimated and 30
    // transferred, 70 is converted. An unknown key gives 0. More transferred than estimated gives
    // a negative number, which takeCompleted() looks for.
    return sql::ask<Decimal>(
               "select DBA.Unit_Conv(i.UnitSetID, m.UnitID, i.Inventory_Unit, m.Qty_Est - m.Qty_Transferred) "
               "from DBA.MF_OrderDtlMat m join DBA.INItem i using (ItemID) where m.PKSys = $1",
               {planKey})
        .value_or(0);
}

Decimal unmovedOrderQuantity(const std::string& order, int orderLine)
{
    // Without coalesce, an order line of which nothing has moved would give null instead of its
    // full quantity. The result is negative once more has moved than was ordered, and
    // keepsWithinOrder() depends on that sign.
    return sql::ask<Decimal>("select l.Qty - coalesce((select Qty from DBA.vSumPS_IN "
                             "                         where OrderNo = $1 and OrderLineNo = $2), 0) "
                             "from DBA.PSTransHdr h join DBA.PSTransDtl l using (SiteID, Sys) "
                             "where h.TrNo = $1 and l.LineNo = $2",
                             {order, orderLine})
        .value_or(0);
}

class TransferLineForm final : public MaterialLineForm {
public:
    explicit TransferLineForm(MaterialLineWindow& window) : MaterialLineForm(transferLine, window)
    {
        window.usePlan.bind(line_.UsePlanItem);
        window.estimateUnit.bind(window.stockUnit.variable());
        // usesPlan() reads the tick whether or not the user can see it.
        rights_.hides("UseBom", {window.usePlan});
        onAccepted(window.usePlan, &TransferLineForm::takePlanningTick);
        // The tick is read when the lookup is pressed, so the picker follows its current state.
        addLookup(window.lookUpItem, buffer<INItem>().ItemID, [this] { choseItemProduction(usesPlan() ? 1 : 0); });
    }

private:
    [[nodiscard]] bool usesPlan() const { return window_.usePlan.value(); }
    [[nodiscard]] int planKey() const { return line_.planKey().get().asInt(); }

    Outcome setUp() override
    {
        if (MaterialLineForm::setUp() == Outcome::stop)
            return Outcome::stop;
        const bool choosesItem = isInserting() && !fulfilsOrder();
        window_.usePlan.enable(choosesItem);
        window_.outstanding.show(fulfilsOrder());
        if (choosesItem)
            window_.usePlan.set(linesFollowThePlan());
        // A new line has no item yet; takeItem() reads its figures later.
        if (!isInserting())
            readFigures();
        // The mark against which keepsWithinOrder() tells whether the line has grown.
        quantityAtOpening_ = line_.Qty;
        return Outcome::proceed;
    }

    [[nodiscard]] bool isLocked() const override
    {
        // Anything but a clear no counts as signed, so the line stays locked when the answer is
        // uncertain.
        return isDocumentLocked() || !someoneHasSigned(header_, INTransHdrApproval()).isNo();
    }

    // The item

    Outcome takeItem() override
    {
        // The user cannot set the tick on an order's line, so it follows the plan key that the
        // line brings along.
        if (fulfilsOrder())
            window_.usePlan.set(planKey() != 0);
        if (!linkToPlan())
            return refuseEntry();
        // Tick and plan key must agree: a ticked line needs a key, and an unticked one is refused
        // below if its item is planned.
        if (usesPlan() && planKey() == 0) {
            window_.setHint(line_.ItemID + " is not planned for operation " + line_.OrderLineNo.get().asText() + ".");
            return refuseEntry();
        }
        INItem item;
        if (!findItem(item))
            return refuseEntry();
        if (!usesPlan() && planKey() != 0) {
            warnThatItemIsPlanned(line_.ItemID);
            return refuseEntry();
        }
        if (!adopt(item))
            return refuseEntry();
        // The order matters: the figures need the adopted item, and the proposal needs the
        // figures. An item with lots starts at 0, and takeOk() then asks for a lot.
        readFigures();
        line_.QT = takesLots() ? 0 : inLineUnit(proposedQuantity());
        return takeQuantity();
    }

    void takePlanningTick()
    {
        if (line_.ItemID.empty())
            return;
        if (!confirm("Question", "Changing this option will reset detail item.|Do you want to continue?") ||
            !adopt(INItem())) {
            // The tick has already changed when this runs, so a refusal, or an item that cannot be
            // reset, turns it back.
            window_.usePlan.set(!usesPlan());
            return;
        }
        for (Field* field : std::initializer_list<Field*>{&line_.ItemID, &line_.QT, &line_.Qty, &line_.planKey()})
            field->clear();
        // With the plan key cleared, the estimate comes out as 0.
        readFigures();
    }

    // The quantity

    void readFigures()
    {
        // Shown as 0 when the plan is exceeded. The outstanding order quantity below is not cut
        // off in this way, so those who use it must allow for a negative value.
        window_.estimate.set(std::max<Decimal>(remainingEstimate(), 0));
        window_.stockOnHand.set(stockOnHand());
        window_.stockUnit.set(item().Inventory_Unit);
        if (fulfilsOrder())
            window_.outstanding.set(unmovedOrderQuantity(header_.fulfilledOrder(), line_.OrderLineNo) +
                                    bookedQuantity());
    }

    /// What the plan leaves for this line.
    [[nodiscard]] Decimal remainingEstimate() const
    {
        // The stored figure already counts this line, so its own share is added back: 100
        // estimated and 60 transferred, 20 of them by this line, leave 40 + 20 = 60.
        return planKey() == 0 ? 0 : untransferredEstimate(planKey()) + bookedQuantity();
    }

    [[nodiscard]] Decimal availableQuantity() const override
    {
        const Decimal stock = window_.stockOnHand.value();
        // Stock of 40 with 25 outstanding gives 25; stock of -3 gives 0.
        return std::max<Decimal>(fulfilsOrder() ? std::min(stock, window_.outstanding.value()) : stock, 0);
    }

    [[nodiscard]] Decimal proposedQuantity() const
    {
        // Outside an order the estimate is a further limit. An item without a plan key has an
        // estimate of 0, so 0 is proposed and the user enters the quantity.
        return fulfilsOrder() ? availableQuantity() : std::min(availableQuantity(), window_.estimate.value());
    }

    [[nodiscard]] Decimal inLineUnit(const Decimal& inventoryQuantity) const
    {
        // A piece of 2 x 1.5 x 1 has a volume of 3, so an inventory quantity of 6 becomes 2
        // pieces. If a dimension is 0, the units are converted instead, which also avoids dividing
        // by zero.
        const Decimal volumeOfPiece = line_.Length_ * line_.Width_ * line_.Height;
        if (item().isMeasuredByVolume() && volumeOfPiece > 0)
            return inventoryQuantity / volumeOfPiece;
        return convertUnit(item(), item().Inventory_Unit, line_.UnitID, inventoryQuantity).value_or(0);
    }

    Outcome takeQuantity() override { return convertQuantity() ? testQuantity() : refuseEntry(); }

    /// Qty stays as it is: converted back from a rounded QT, 8 pieces would come to 8.0004.
    Outcome takeUnit() override
    {
        line_.QT = inLineUnit(line_.Qty);
        return testQuantity();
    }

    Outcome testQuantity()
    {
        // The order's limit holds even where the location allows negative stock.
        if (fulfilsOrder() && line_.Qty > std::max<Decimal>(window_.outstanding.value(), 0))
            return refuseQuantity(exceedsOrder());
        // The order's limit has been passed by now, so a shortage here can only come from the
        // stock.
        const bool isShort = line_.Qty > availableQuantity();
        if (isShort && !fromLocation().allowsNegativeStock())
            return refuseQuantity(texts::notEnough("Item", availableQuantity(), item().Inventory_Unit));
        // Written both ways, so that a corrected quantity also takes the mark back.
        line_.Minus_ = isShort ? 1 : 0;
        return Outcome::proceed;
    }

    [[nodiscard]] std::string exceedsOrder() const
    {
        return "Maximum outstanding order quantity = " + window_.outstanding.value().text() + " " +
               item().Inventory_Unit;
    }

    // OK

    Outcome takeOk() override
    {
        if (line_.QT <= 0) {
            window_.setHint(takesLots() ? "The line needs a lot." : "The line needs a quantity.");
            focus(window_.quantity.entered);
            return Outcome::stop;
        }
        return requireUnapproved(texts::cannotSaveApprovedLine);
    }

    // The order matters: the check expects a remainder that already counts this line.
    bool save() override { return store() && keepsWithinOrder(); }

    /// A colleague may have served the same order line since its figure was read. Storing this line has waited for his.
    [[nodiscard]] bool keepsWithinOrder()
    {
        // A line that has not grown takes no more from the order than before, so it passes without
        // a query.
        if (!fulfilsOrder() || line_.Qty <= quantityAtOpening_)
            return true;
        const Decimal unmoved = unmovedOrderQuantity(header_.fulfilledOrder(), line_.OrderLineNo);
        if (unmoved >= 0)
            return true;
        // The remainder is net of this line, so its quantity is added back: 50 ordered, 45 moved
        // by others and 10 here give -5, and the maximum shown is 5.
        window_.outstanding.set(unmoved + line_.Qty);
        focus(window_.quantity.entered);
        warn(exceedsOrder(), MessageIcon::information);
        return false;
    }

    void takeCompleted() override
    {
        // Here the stored line must count, so nothing is added back. Exceeding the estimate is
        // only reported, not refused.
        if (planKey() != 0 && untransferredEstimate(planKey()) < 0)
            message("Quantity Transferred Over Estimate", "Location Transfer", MessageIcon::information);
    }

    Decimal quantityAtOpening_;
};

} // namespace

void fTransferMaterialtoProdDtl()
{
    MaterialLineWindow window;
    TransferLineForm(window).run();
}

} // namespace qarvo
