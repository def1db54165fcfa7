#pragma once

#include "platform/records/orders.h"

namespace qarvo {

/// The first and the last day on which something of an order is scheduled to arrive.
struct DeliverySchedule {
    Date earliest;
    Date latest;
};

/// Without a schedule both are the order's date. Nothing if the server could not say.
[[nodiscard]] std::optional<DeliverySchedule> deliveryScheduleOf(const PSTransHdr& order);

} // namespace qarvo
