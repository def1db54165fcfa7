/*
 * Runs the order form for transfers of materials from a warehouse to production. It builds on the
 * common order form and adds stricter checks of the two locations and an optional download of a
 * production request's materials as lines. The request can be entered once both locations are
 * accepted. The download starts from either the request or the tick box, whichever comes last, and
 * only into an order without lines.
 */
#include "documents/order/order_form.h"
#include "orders/materials/approval.h"
#include "orders/materials/material_transfer_order.h"
#include "platform/classes/messages.h"

namespace qarvo {
namespace {

OrderFormKind kind()
{
    return {.procedure = "FTransferOrder",
            .title = "Production Transfer Order",
            .codes = {Direction::toProduction, Goods::materials},
            .accessKeyList = "Access|Insert|Change|Delete|WriteOff||ExtraField|Entity ID|Immediate|TrDate"
                             "|Qty Exception App."
                             "|ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6"
                             "|Remarks|Insert Remarks|Change Remarks|Delete Remarks",
            .approval = materialTransferOrderApproval(),
            .lineForm = fTransferOrderDtl,
            .movementsCaption = "&Transferred",
            .fromChoice = LocationChoice::warehouse,
            .toChoice = LocationChoice::production};
}

bool downloadRequestMaterials(PSTransHdr& order)
{
    return sql::run(
        "call DBA.MF_TrfProOrd_AutoDload($1, $2, $3, $4, $5, $6)",
        {order.productionRequest(), order.SiteID, order.Sys, order.PeriodID, order.TransCode, order.toLocation()});
}

/// Its lines may name production orders, and a production request can fill it.
class TransferOrderForm final : public OrderForm {
public:
    explicit TransferOrderForm(OrderWindow& window) : OrderForm(window, kind())
    {
        lines_.showColumn(line_.OrderNo, true);
        // Closed at first, since the download needs both locations. takeLocation() opens it when
        // the route is complete.
        openRequestEntry(false);
        window.autoDownload.show(true, Reason::setUp);
        onAccepted(window.autoDownload, &TransferOrderForm::downloadIfAsked);
    }

private:
    void applyLock() override
    {
        OrderForm::applyLock();
        window_.autoDownload.enable(!isLocked(), Reason::lock);
    }

    void afterEvents() override
    {
        OrderForm::afterEvents();
        // A second condition beside the lock set in applyLock(): once there are lines, nothing can
        // be downloaded any more.
        window_.autoDownload.enable(!lines_.hasRows());
    }

    [[nodiscard]] bool suits(const OrderLocation& end, const INLocation& location) const
    {
        // Compares addresses, not contents, so the caller must pass the form's own member and not
        // a copy.
        return &end == &from_ ? location.suppliesProduction() : location.isInProduction();
    }

    Outcome takeLocation(OrderLocation& end) override
    {
        INLocation location;
        if (!location.fetch(end.id()) || !suits(end, location)) {
            end.undo();
            focus(end.entry());
            return Outcome::stop;
        }
        // Both checks come before the location is taken, so a refusal does not bring the new
        // location's data into the order.
        if (requireNoLines(end) == Outcome::stop || requireDifferentEnds(end) == Outcome::stop)
            return Outcome::stop;
        end.take(location);
        if (hasRoute())
            openRequestEntry();
        return Outcome::proceed;
    }

    [[nodiscard]] bool asksForDownload() const
    {
        return window_.autoDownload.value() && !order_.productionRequest().empty() && hasRoute();
    }

    Outcome takeRequest() override
    {
        // With the tick set, the existing lines may come from the earlier request, so a new number
        // is refused and the last downloaded one put back. Without the tick, this check does not
        // apply.
        if (asksForDownload() && hasLines()) {
            lastDownloaded_.restore();
            return refuse("It cannot be changed", MessageIcon::error);
        }
        if (OrderForm::takeRequest() == Outcome::stop)
            return Outcome::stop;
        downloadIfAsked();
        return Outcome::proceed;
    }

    void downloadIfAsked()
    {
        // Lines are checked again because the tick box calls this directly, without the refusal in
        // takeRequest(). The request is remembered only after a successful download, so that it
        // matches the lines it brought.
        if (asksForDownload() && !hasLines() && downloadLines([this] { return downloadRequestMaterials(order_); }))
            lastDownloaded_.remember();
    }

    LastAccepted lastDownloaded_{order_.productionRequest()};
};

} // namespace

void fTransferOrder()
{
    OrderWindow window;
    TransferOrderForm(window).run();
}

} // namespace qarvo
