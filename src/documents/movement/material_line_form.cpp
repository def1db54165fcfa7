/*
 * Carries a material line from its item through its quantity to its lots, leaving the verdicts to
 * the virtual takeItem, takeQuantity and takeUnit. Accepted entries and returns from the lot form
 * end in those, and they build on the helpers here, such as findItem, adopt and convertQuantity.
 * setUp must have fetched both locations before the lots can be judged, since takesLots depends on
 * them and on item_. Opening the lots stores the line early, so changing the item or leaving the
 * form has to reckon with a row that already exists.
 */
#include "documents/movement/material_line_form.h"

#include "documents/quantities.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/data/conditions.h"
#include "platform/records/stock.h"
#include "platform/siblings/lot_forms.h"

namespace qarvo {

MaterialLineForm::MaterialLineForm(const MaterialLineKind& kind, MaterialLineWindow& window)
    : MovementLineForm(kind.procedure, window, kind.source), window_(window), rights_(*this, kind.accessKeyList),
      targetLotPlaces_(kind.targetLotPlaces), extra_(*this, window.extra, line_, kind.extraFields, rights_),
      units_(*this, window.quantity.unit, [this] { return unitsOf(item_); }), lots_(*this, window.lots)
{
    QuantityControls& quantity = window.quantity;
    window.setTitle(titleFor(request()));
    window.item.bind(line_.ItemID);
    bindQuantities(quantity, line_);
    rights_.disables("SecondaryQty", {quantity.secondary});
    rights_.disables("UnitID", {quantity.unit});

    // An ItemID equal to the one in before() skips takeItem, so that passing through the field
    // does not start the line afresh.
    onAccepted(window.item, [this] { return line_.ItemID == before().ItemID ? Outcome::proceed : takeItem(); });
    onAccepted(quantity.unit, &MaterialLineForm::takeUnit);
    for (Control& entry : Controls{quantity.entered, quantity.length, quantity.width, quantity.height})
        onAccepted(entry, &MaterialLineForm::acceptQuantity);
    // Each lambda copies the pointer to its own dimension, so it stays valid after the loop
    // variable has gone.
    for (Entry<Decimal>* dimension : {&quantity.length, &quantity.width, &quantity.height})
        onCheck(*dimension, [this, dimension] { return requireDimension(*dimension); });

    lots_.initUpdate(window.addLot, window.editLot, window.deleteLot, [this] { openLotForm(); });
    lots_.beforeUpdate = [this](Request request) { return prepareForLots(request); };
    lots_.afterUpdate = [this](Request, Response) { takeLots(); };
}

Outcome MaterialLineForm::setUp()
{
    // One watch spans the base setUp, whose outcome is dropped, and the fetches after it. The
    // failed() at the end decides for all of them.
    const sql::Watch watch;
    static_cast<void>(MovementLineForm::setUp());
    from_.fetch(line_.LocationID);
    to_.fetch(line_.LocationID2);
    window_.allowsMinus.show(from_.allowsNegativeStock());

    // A stored line keeps its item, and a line that fulfils an order gets it from the order line,
    // so only a new line without an order lets the user choose.
    const bool choosesItem = isInserting() && !fulfilsOrder();
    window_.item.setReadOnly(!choosesItem);
    window_.item.setSkipped(!choosesItem);
    window_.item.setRequired();
    window_.orderLine.setRequired();
    window_.lookUpItem.show(!fulfilsOrder());
    window_.lookUpItem.enable(choosesItem);

    if (!isInserting())
        item_.fetch(line_.ItemID);
    showItem();
    setUpLots();

    if (request() == Request::change && isLocked())
        lock();
    return watch.failed() ? Outcome::stop : Outcome::proceed;
}

void MaterialLineForm::lock()
{
    // The button that edits a lot stays enabled, because openLotForm turns the request into a view
    // once locked_ is set.
    locked_ = true;
    disable({window_.ok, window_.addLot, window_.deleteLot}, Reason::lock);
    disable(window_.extra.inputs(), Reason::lock);
}

bool MaterialLineForm::wouldLoseWork() const
{
    // A new line is stored only for the sake of its lots, and they go with it.
    return !locked_ && ((isInserting() && line_.isStored()) || MovementLineForm::wouldLoseWork());
}

// The item

Outcome MaterialLineForm::takeOperation()
{
    return line_.ItemID.empty() ? Outcome::proceed : takeItem();
}

Outcome MaterialLineForm::takeOrderLine(const PSTransDtl& orderLine)
{
    // The link must be set before takeItem runs, because linkToPlan leaves the link of an order
    // line alone.
    line_.planKey() = orderLine.PlanLinkKey.value();
    return takeItem();
}

bool MaterialLineForm::findItem(INItem& item) const
{
    // A fetch can also fail without the item being missing. That is not reported as missing here,
    // but the result is still false.
    const Found found = item.fetch(line_.ItemID);
    if (found.missing() || item.isBlocked())
        message("ItemID not found in master item or is blocked", "Transfer Material", MessageIcon::exclamation);
    return found && !item.isBlocked();
}

bool MaterialLineForm::linkToPlan()
{
    if (fulfilsOrder())
        return true;
    // An item that the operation does not plan is no failure. Only a failed statement makes the
    // result false.
    const sql::Watch watch;
    MF_OrderDtlMat planned;
    planned.fetchByItem(operationKey(), line_.ItemID);
    line_.planKey() = planned.PKSys.value();
    return !watch.failed();
}

bool MaterialLineForm::adopt(const INItem& item)
{
    // This comes first, so that a delete that fails leaves item_ and the controls with the former
    // item.
    if (!takeBackStoredLine())
        return false;
    item_ = item;
    showItem();
    line_.Description = item.Description;
    // takesLots reads item_, so the new item must be in place by now. Lots fix the line to the
    // inventory unit, on which the shortcut in convertQuantity relies.
    line_.UnitID = takesLots() ? item.Inventory_Unit.value() : countingUnit(item);
    line_.Qty2 = 0;
    return true;
}

void MaterialLineForm::showItem()
{
    QuantityControls& quantity = window_.quantity;
    showUnits(quantity, item_);
    if (takesLots())
        quantity.unit.disable();
    quantity.entered.setReadOnly(takesLots());
    quantity.secondary.enable(!item_.Unit2.empty());
    window_.lotFrame.show(takesLots());
}

// The quantity

Decimal MaterialLineForm::stockOnHand() const
{
    VINItemBalance balance;
    balance.fetch(line_.ItemID, line_.LocationID, line_.PeriodID);
    // Adds back what this line has booked itself: with an EndQty of 12 and 5 booked by the line,
    // 17 are available to it.
    return balance.EndQty + bookedQuantity();
}

Outcome MaterialLineForm::acceptQuantity()
{
    return line_.ItemID.empty() ? Outcome::proceed : takeQuantity();
}

Outcome MaterialLineForm::requireDimension(ValueControl& dimension)
{
    // Pieces without a volume would leave the store while its stock stays as it is.
    const bool movesNothing = !line_.QT.isEmpty() && line_.Qty.isEmpty();
    // With a QT of 3 and Qty still empty, a blank height is insisted on. Once Qty has a value, a
    // blank dimension passes.
    return movesNothing && dimension.isEmpty() ? insistOn(dimension) : Outcome::proceed;
}

bool MaterialLineForm::convertQuantity()
{
    // Lots are counted in the inventory unit, those of a volume item too.
    if (takesLots() && line_.UnitID == item_.Inventory_Unit)
        line_.Qty = line_.QT;
    else if (!deriveInventoryQuantity(line_, item_))
        return false;
    if (item_.isMeasuredByVolume())
        return true;
    // Without a secondary quantity Qty2 becomes 0 and the result is false, although Qty has
    // already been set by then.
    const std::optional<Decimal> secondary = secondaryQuantity(line_, item_);
    line_.Qty2 = secondary.value_or(0);
    return secondary.has_value();
}

Outcome MaterialLineForm::refuseQuantity(const std::string& reason)
{
    line_.QT = 0;
    line_.Qty = 0;
    line_.Qty2 = 0;
    line_.Minus_ = 0;
    focus(window_.quantity.entered);
    return refuse(reason, MessageIcon::information);
}

// The lots

void MaterialLineForm::setUpLots()
{
    // lotLineNo works from both locations, so they must have been fetched before the list is given
    // its condition.
    INTransLot& lot = buffer<INTransLot>();
    const Picture quantity = Picture::decimal(takesSourceLots() ? Decimal::storedPlaces : targetLotPlaces_);
    lots_.setUp({.from = lot,
                 .where = is(lot.SiteID, line_.SiteID) && is(lot.Sys, line_.Sys) &&
                          is(lot.LineNo, lotLineNo(line_, from_, to_)),
                 .columns = {{"Lot ID", lot.LotID}, {"QT", lot.QT, quantity}}});
    window_.lotFrame.setCaption(takesSourceLots() ? "Lots taken from " + line_.LocationID
                                                  : "Lots received at " + line_.LocationID2);
}

bool MaterialLineForm::takesSourceLots() const
{
    // A location that may go negative does not ask a new line for its lots, but shows those of a stored one.
    return from_.tracksLots() && !(isInserting() && from_.allowsNegativeStock());
}

void MaterialLineForm::openLotForm()
{
    if (locked_)
        Session::current().request = Request::view;
    const auto lotForm = takesSourceLots() ? fInTransLot : fInTransLot2;
    lotForm(fulfilsOrder(), availableQuantity());
}

Outcome MaterialLineForm::prepareForLots(Request request)
{
    // Lots that are only looked at need no stored line, so nothing is written.
    if (locked_ || isViewOnly())
        return Outcome::proceed;
    // Asked before the write, so that a refusal leaves no row behind.
    if (requireUnapprovedFor(request) == Outcome::stop)
        return Outcome::stop;
    // Lots need their line's row, and what has been typed must survive reading that row again afterwards.
    return line_.addOrWriteRow() ? Outcome::proceed : Outcome::stop;
}

void MaterialLineForm::takeLots()
{
    if (locked_ || isViewOnly())
        return;
    // The lot form may have changed the stored rows, so both are read again before the quantity
    // and the lock are judged. If either cannot be had, the form closes as cancelled.
    if (!stillExists(line_.refetch()) || !header_.refetch())
        return close(Response::cancelled);
    // The outcome is dropped because the lots are stored whatever it says.
    static_cast<void>(takeQuantity());
    if (isInserting())
        return;
    if (isDocumentLocked())
        lock();
    // The lots are written already, so the line is left with OK: unless that may be refused.
    window_.cancel.enable(locked_ || line_.QT.isEmpty());
}

bool MaterialLineForm::takeBackStoredLine()
{
    if (!line_.isStored())
        return true;
    // Copied before the delete and put back after it, so the user's entries survive while the row
    // goes. A later visit to the lots adds the line again.
    const std::vector<Value> entered = line_.values();
    if (!line_.deleteRow())
        return false;
    line_.setValues(entered);
    reset();
    return true;
}

} // namespace qarvo
