/*
 * Reads both ends of an order's arrival schedule in one query; an aggregate without grouping
 * yields one row even when nothing is scheduled, so coalesce can supply the order's date.
 */
#include "documents/order/delivery_schedule.h"

namespace qarvo {

std::optional<DeliverySchedule> deliveryScheduleOf(const PSTransHdr& order)
{
    const auto days = sql::rows("select coalesce(min(Expected_Arv), $3), coalesce(max(Expected_Arv), $3)"
                                " from DBA.PSDtlSchedule where SiteID = $1 and Sys = $2",
                                {order.SiteID, order.Sys, order.TrDate});
    if (!days)
        return std::nullopt;
    return DeliverySchedule{Value(days->text(0, 0)).asDate(), Value(days->text(0, 1)).asDate()};
}

} // namespace qarvo
