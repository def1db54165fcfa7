/*
 * Adds a tool kit to the order form and accepts only locations that suit tools. A newly entered
 * kit passes through takeKit(), which checks the stored order and looks the kit up, and
 * fillFromKit(), which has the database add the kit's lines. lastKit_ holds the kit last accepted,
 * to which a refusal returns.
 */
#include "documents/order/tool_order_form.h"

#include "platform/classes/messages.h"
#include "platform/siblings/settings.h"

namespace qarvo {
namespace {

bool downloadToolKit(PSTransHdr& order)
{
    return sql::run("call DBA.MF_DownloadToolKit($1, $2, $3)", {order.SiteID, order.Sys, order.toolKit()});
}

} // namespace

ToolOrderForm::ToolOrderForm(OrderWindow& window, const OrderFormKind& kind) : OrderForm(window, kind)
{
    if (isInserting() && usesQuickEntry())
        insertInBatch();

    window.kit.bind(order_.toolKit());
    show({window.kit, window.kitName}, true, Reason::setUp);
    enable({window.kit, window.lookUpKit}, !isViewOnly(), Reason::view);
    onAccepted(window.kit, &ToolOrderForm::takeKit);
    addLookup(window.lookUpKit, buffer<MF_ToolKit>().ToolKitID, tToolKit);
}

Outcome ToolOrderForm::setUp()
{
    lastKit_.remember();
    window_.kitName.set(chosenKit().Description);
    const Outcome outcome = OrderForm::setUp();
    // The fourth extra field of an order that opens locked can still be edited. Approving on the tab does lock it.
    enable(window_.extra.texts[3].inputs(), true, Reason::lock);
    return outcome;
}

void ToolOrderForm::applyLock()
{
    OrderForm::applyLock();
    // The lock has its own reason here, apart from the view-only state set in the constructor and
    // the readiness judged in afterEvents().
    enable({window_.kit, window_.lookUpKit}, !isFinal() && !period_.isClosed(), Reason::lock);
}

void ToolOrderForm::afterEvents()
{
    OrderForm::afterEvents();
    enable({window_.kit, window_.lookUpKit}, isReadyForLines());
}

Outcome ToolOrderForm::takeLocation(OrderLocation& end)
{
    // The ends are compared last, since the lookup may have put another location in the field.
    if (requireNoLines(end) == Outcome::stop || lookUpIfUnknown(end) == Outcome::stop ||
        requireDifferentEnds(end) == Outcome::stop)
        return Outcome::stop;

    INLocation location;
    if (location.fetch(end.id()).failed()) {
        end.undo();
        return Outcome::stop;
    }
    // A blocked or unknown location skips the lot check and reaches take(), which lets it stand
    // without taking it as good.
    if (location.isStored() && !location.isBlocked() && !location.tracksLots()) {
        warn("Cannot change " + end.side() + " LocationID. This location doesn't use lot.", MessageIcon::exclamation);
        end.restoreLastGood();
        focus(end.entry());
        return Outcome::stop;
    }
    end.take(location);
    return Outcome::proceed;
}

Outcome ToolOrderForm::takeKit()
{
    // An unchanged kit ends here, so its lines are not downloaded a second time.
    if (!lastKit_.differs())
        return Outcome::proceed;
    // The refetch goes into a copy, which leaves the entries in order_ alone.
    PSTransHdr stored = order_;
    if (const Found found = stored.refetch(); !stillExists(found) || !mayChangeKitOf(stored)) {
        if (found.missing())
            close(Response::cancelled);
        lastKit_.restore();
        return Outcome::stop;
    }
    auto& kits = buffer<MF_ToolKit>();
    if (lookUpIfUnknown(window_.kit, kits, kits.ToolKitID, tToolKit) == Outcome::stop || !fillFromKit()) {
        lastKit_.restore();
        return Outcome::stop;
    }
    lastKit_.remember();
    return Outcome::proceed;
}

/// Once the order has a kit and lines, its kit stays. The order is asked as it is stored, since a colleague may have
/// chosen a kit for it since this form read it.
bool ToolOrderForm::mayChangeKitOf(const PSTransHdr& stored) const
{
    // If hasLines() could not be answered, the change is refused without a warning that might be
    // untrue.
    const sql::Watch watch;
    if (stored.toolKit().empty() || !hasLines())
        return true;
    if (!watch.failed())
        warn("Tool Kit ID cannot be changed. This transaction has detail(s)", MessageIcon::exclamation);
    return false;
}

bool ToolOrderForm::fillFromKit()
{
    const MF_ToolKit kit = chosenKit();
    if (kit.ToolKitID != order_.toolKit())
        return false; // it could not be read
    // These values already include the new kit. After a failed download they undo what was changed
    // since, and takeKit() then puts the old kit back.
    const std::vector<Value> before = order_.values();
    noteKit(kit);
    if (!downloadLines([this] { return downloadToolKit(order_); },
                       [this](const PSTransHdr& stored) { return mayChangeKitOf(stored); })) {
        order_.setValues(before);
        return false;
    }
    window_.kitName.set(kit.Description);
    return true;
}

MF_ToolKit ToolOrderForm::chosenKit() const
{
    MF_ToolKit kit;
    // Without a kit the record stays empty, so the comparison of IDs in fillFromKit() does not
    // mistake it for a failed read.
    if (!order_.toolKit().empty())
        kit.fetch(order_.toolKit());
    return kit;
}

} // namespace qarvo
