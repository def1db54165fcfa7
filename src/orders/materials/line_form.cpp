/*
 * Edits one line of a production transfer order, which may name a production order and operation
 * and be linked to a planned material. The tick for using the plan, the item and the link must
 * agree: a ticked line has a planned item and its key, an unticked one has key 0. Changing the
 * order, the operation or the tick therefore first gives up the item, if the user agrees. Typed
 * and substituted items both pass agreesWithTick() and end in acceptMaterial(), which sets link
 * and tick together. The remembered order and operation allow a refused change to be undone.
 */
#include "common/globals.h"
#include "documents/approval_state.h"
#include "documents/last_accepted.h"
#include "documents/order/order_line_form.h"
#include "documents/production_plan.h"
#include "documents/quantities.h"
#include "orders/materials/material_transfer_order.h"
#include "pickers/item_pickers.h"
#include "pickers/production_pickers.h"
#include "platform/classes/messages.h"
#include "platform/records/approval.h"
#include "platform/records/production.h"
#include "platform/records/stock.h"
#include "platform/siblings/settings.h"

namespace qarvo {
namespace {

/// The row that plans an item for the line's operation, or 0. Of several it is the one that the user has picked,
/// else the first.
std::optional<int> planKeyOf(const PSTransDtl& line, const INItem& item, int picked = 0)
{
    if (line.OrderNo.empty())
        return 0;
    // A comparison sorts false before true, so the picked row comes first and the lowest key next.
    // With rows 7 and 9, picking 9 gives 9, while picking 0 gives 7. A key left from another item
    // or order matches no row here and so has no effect.
    return sql::ask<int>("select m.PKSys from DBA.MF_OrderHdr h join DBA.MF_OrderDtl o using (SiteID, Sys)"
                         " join DBA.MF_OrderDtlMat m on m.Sys2 = o.Sys2"
                         " where h.TrNo = $1 and o.OperNo = $2 and m.ItemID = $3"
                         " order by m.PKSys <> $4, m.PKSys limit 1",
                         {line.OrderNo, line.OrderLineNo, item.ItemID, picked});
}

// The site and period limits are the user's own and include both ends. The order must also belong
// to the current entity and to the very location that the line names.
bool takesMaterialAt(const MF_OrderHdr& order, const std::string& location)
{
    const HostContext& user = host();
    return (order.Transcode == 1 || order.Transcode == 2) && order.isApproved() && !order.isVoid() &&
           order.isRunning() && order.SiteID >= user.siteID1 && order.SiteID <= user.siteID2 &&
           order.EntityID == user.currentEntityID && order.PeriodID >= user.period1 && order.PeriodID <= user.period2 &&
           order.LocationID == location;
}

/// How much of a substitute, in its own unit, stands in for the line's quantity of the replaced item.
std::optional<Decimal> equivalentQuantity(const PSTransDtl& line, const INItem& replaced, const INItem& substitute,
                                          int equivalence)
{
    // The 1 stands when the substitute is a trailer and the first branch does not apply. That
    // branch starts from the line's Qty in the inventory unit, the second from its QT in the
    // line's unit.
    std::optional<Decimal> quantity = 1;
    if (replaced.isMeasuredByVolume() && !substitute.isMeasuredByVolume())
        quantity = convertUnit(replaced, replaced.Inventory_Unit, substitute.Inventory_Unit, line.Qty);
    else if (!substitute.isTrailer())
        quantity = convertUnit(replaced, line.UnitID, countingUnit(substitute), line.QT);
    // The equivalence is a percentage: 50 units at 125 need 50 * 100 / 125 = 40 of the substitute.
    // It must not be 0, which substituteItem() makes sure of. A failed conversion is passed on as
    // an empty result.
    return quantity ? std::optional(*quantity * 100 / equivalence) : std::nullopt;
}

/// A line that may name a production order and an operation, and be tied to a material planned for it.
class TransferOrderLineForm final : public OrderLineForm {
public:
    TransferOrderLineForm();

private:
    Outcome setUp() override;
    Outcome takeEvent(const Event& event) override;
    Outcome takeOk() override;
    // Anything but a clear no freezes the line.
    [[nodiscard]] bool isFrozen() const override { return !someoneHasSigned(order_, PSTransHdrApproval()).isNo(); }

    Outcome takeProductionOrder();
    Outcome takeOperation();
    void takeUsePlan();
    [[nodiscard]] bool givesUpItemFor(const std::string& change);
    void pickOperation() const { selectOperNoTransferPto(line_.OrderNo); }

    void pickItem() override;
    Outcome takeItem() override;
    void substituteItem();
    [[nodiscard]] bool agreesWithTick(std::optional<int> planKey, const INItem& named) const;
    void acceptMaterial(const INItem& item, int planKey);
    void tellIfOutOfStock(const INItem& item);

    LastAccepted productionOrder_{line_.OrderNo};
    LastAccepted operation_{line_.OrderLineNo};
};

TransferOrderLineForm::TransferOrderLineForm()
    : OrderLineForm({.procedure = "FTransferOrderDtl",
                     .name = "Production Transfer Order",
                     .accessKeyList = "Access|Extra Field 1|UnitID|UseItemPlan|Additional Remarks"
                                      "|Insert Remarks|Change Remarks|Delete Remarks"})
{
    window_.planning.show(true, Reason::setUp);
    window_.productionOrder.bind(line_.OrderNo);
    window_.operation.bind(line_.OrderLineNo);
    rights_.hides("UseItemPlan", {window_.usePlan});

    addLookup(window_.lookUpProductionOrder, buffer<MF_OrderHdr>().TrNo,
              [this] { selectProductionOrderTrf(line_.LocationID); });
    addLookup(window_.lookUpOperation, buffer<MF_OrderDtl>().OperNo, [this] { pickOperation(); });
    onAccepted(window_.productionOrder, &TransferOrderLineForm::takeProductionOrder);
    onAccepted(window_.operation, &TransferOrderLineForm::takeOperation);
    onAccepted(window_.usePlan, &TransferOrderLineForm::takeUsePlan);
    onAccepted(window_.substitute, &TransferOrderLineForm::substituteItem);
}

Outcome TransferOrderLineForm::setUp()
{
    // The values at opening are the ones that later entries are compared with and put back to.
    productionOrder_.remember();
    operation_.remember();
    // A new line starts with the general preference, a stored one with what its link says.
    window_.usePlan.set(isInserting() ? linesFollowThePlan() : line_.PlanLinkKey != 0);
    fix(window_.lookUpProductionOrder, !isInserting());
    // On a stored line the tick is fixed while the item stays. givesUpItemFor() enables it again.
    enable({window_.usePlan, window_.lookUpOperation}, isInserting());
    window_.substitute.show(request() == Request::change);
    return OrderLineForm::setUp();
}

Outcome TransferOrderLineForm::takeEvent(const Event& event)
{
    const Outcome outcome = OrderLineForm::takeEvent(event);
    // Of the extra fields, the last alone offers its list after a refused value.
    if (auto& last = window_.extra.texts.back(); outcome == Outcome::stop && event.control == &last.entry)
        focus(last.lookup);
    return outcome;
}

Outcome TransferOrderLineForm::takeOk()
{
    return OrderLineForm::takeOk() == Outcome::stop ? Outcome::stop : extra_.requireValues();
}

// The production order and its operation

Outcome TransferOrderLineForm::takeProductionOrder()
{
    // Leaving the field unchanged must not cost the user the item.
    if (!productionOrder_.differs())
        return Outcome::proceed;
    // Declining is no error: the old number returns and the user may go on.
    if (!givesUpItemFor("Order No")) {
        productionOrder_.restore();
        return Outcome::proceed;
    }
    // The operation belonged to the previous order, so neither its number nor its remembered value
    // may outlive it.
    line_.OrderLineNo = 0;
    operation_.forget();

    if (MF_OrderHdr order; !order.fetchByNumber(line_.OrderNo) || !takesMaterialAt(order, line_.LocationID)) {
        // Composed before the number is put back, as it has to name the refused one.
        window_.setHint("There is no running production order " + line_.OrderNo + " at this location.");
        productionOrder_.restore();
        focus(window_.productionOrder);
        return Outcome::stop;
    }
    productionOrder_.remember();
    return Outcome::proceed;
}

Outcome TransferOrderLineForm::takeOperation()
{
    // 0 means that no operation is named and needs no query. An unknown number opens the picker,
    // whose choice then counts as entered, whereas a failed query is refused straight away.
    const Verdict known = line_.OrderLineNo == 0 ? Verdict(true) : hasOperation(line_.OrderNo, line_.OrderLineNo);
    if (known.failed() ||
        (known.isNo() && !lookUp(line_.OrderLineNo, buffer<MF_OrderDtl>().OperNo, [this] { pickOperation(); }))) {
        operation_.restore();
        focus(window_.operation);
        return Outcome::stop;
    }
    // If the user declines, the old number is back before the next line remembers it, so what is
    // remembered matches the field in both cases.
    if (operation_.differs() && !givesUpItemFor("operation no"))
        operation_.restore();
    operation_.remember();
    return Outcome::proceed;
}

void TransferOrderLineForm::takeUsePlan()
{
    // The box has already changed when this runs, so declining means turning it back.
    if (!givesUpItemFor("this option"))
        window_.usePlan.set(!window_.usePlan.value());
}

/// The item was checked against what is being changed, so it has to go. A stored line then takes a new one as a new
/// line does, or it could never be saved again.
bool TransferOrderLineForm::givesUpItemFor(const std::string& change)
{
    // Without an item nothing is lost, so there is no question to ask.
    if (line_.ItemID.empty())
        return true;
    if (!confirm("Question", "Changing " + change + " will reset detail item.|Do you want to continue?"))
        return false;
    clearItem();
    // The key points to the plan row of the item just cleared and would tie the next item to the
    // wrong row.
    line_.PlanLinkKey = 0;
    window_.usePlan.enable();
    return true;
}

// The item

void TransferOrderLineForm::pickItem()
{
    chooseItemProdPto(line_.OrderNo, static_cast<short>(line_.OrderLineNo), window_.usePlan.value());
    // An item may be planned twice. Picking its other row changes nothing but the link.
    if (window_.usePlan.value() && Session::current().response == Response::completed &&
        buffer<INItem>().ItemID.value() == item_.ItemID)
        line_.PlanLinkKey = globals().pickedPlanKey;
}

Outcome TransferOrderLineForm::takeItem()
{
    // item_ still holds the item accepted last, while the line already has the one entered. It
    // also serves below to name the item to return to when the new one is refused.
    if (line_.ItemID == item_.ItemID)
        return Outcome::proceed;
    INItem entered;
    if (!entered.fetch(line_.ItemID))
        return refuseItem(item_.ItemID);
    const std::optional<int> planKey = planKeyOf(line_, entered, globals().pickedPlanKey);
    if (!agreesWithTick(planKey, entered))
        return refuseItem(item_.ItemID);
    if (entered.isTrailer())
        line_.QT = 1;
    // The key has a value here, because agreesWithTick() refuses an empty one.
    acceptMaterial(entered, *planKey);
    return Outcome::proceed;
}

void TransferOrderLineForm::substituteItem()
{
    auto& choice = buffer<INSubstitute>();
    Variable chosen(ValueType::text);
    INItem substitute;
    if (!lookUp(chosen, choice.SubstituteID, [this] { ptoItemSubstitute(item_.ItemID); }) || !substitute.fetch(chosen))
        return;
    // Checked before equivalentQuantity() divides by it.
    if (choice.Equivalence <= 0)
        return warn("Item " + substitute.ItemID + " has no equivalence and cannot be used as a substitute.",
                    MessageIcon::exclamation);

    // The tick must fit the replaced item. A substitute that is not planned then takes the line off the plan.
    if (!agreesWithTick(planKeyOf(line_, item_), substitute))
        return;
    const std::optional<int> planKey = planKeyOf(line_, substitute);
    // An empty key also differs from 0, so a failed query goes into agreesWithTick() and is
    // refused there, which makes reading the key below possible. With the tick set, a planned
    // substitute keeps the line on the plan, and key 0 skips this check.
    if (planKey != 0 && !agreesWithTick(planKey, substitute))
        return;
    // Has to come before acceptMaterial(), since the calculation needs the line's quantity and
    // unit as they were for the replaced item.
    if (const std::optional<Decimal> quantity = equivalentQuantity(line_, item_, substitute, choice.Equivalence)) {
        line_.QT = *quantity;
        acceptMaterial(substitute, *planKey);
    }
}

/// With the tick an item must be planned, and without it must not.
bool TransferOrderLineForm::agreesWithTick(std::optional<int> planKey, const INItem& named) const
{
    // The plan could not be read, so the item is refused without claiming that it is or is not
    // planned.
    if (!planKey)
        return false;
    const bool isPlanned = *planKey != 0;
    // Only a planned item on an unticked line gets this warning. The opposite case just answers
    // false.
    if (isPlanned && !window_.usePlan.value())
        warnThatItemIsPlanned(named.ItemID);
    return isPlanned == window_.usePlan.value();
}

void TransferOrderLineForm::acceptMaterial(const INItem& item, int planKey)
{
    line_.PlanLinkKey = planKey;
    // Changes the box only for a substitute off the plan. In the other cases the tick has been
    // checked against the key already.
    window_.usePlan.set(planKey != 0);
    tellIfOutOfStock(item);
    acceptItem(item);
    showUserDescription();
}

void TransferOrderLineForm::tellIfOutOfStock(const INItem& item)
{
    const std::string& location = order_.fromLocation();
    const int period = host().currentPeriod;
    // Merely informs, and the item is accepted either way. If the balance cannot be read, nothing
    // is said about the stock.
    if (VINItemBalance stock; !stock.fetch(item.ItemID, location, period).failed() && stock.EndQty.isEmpty())
        message("Stock on hand of item " + item.ItemID + " at Location " + location + " in periode " +
                    std::to_string(period) + " is Empty",
                "Information", MessageIcon::information);
}

} // namespace

// The order form names this function as its line form. The arguments are not used here.
void fTransferOrderDtl(short, short, short, short, int)
{
    TransferOrderLineForm().run();
}

} // namespace qarvo
