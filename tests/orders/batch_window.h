#pragma once

#include "orders/materials/batch_creation.h"
#include "support/clerk.h"

namespace qarvo {

/// Fills in the batch window to find all that the demo's ordinary production orders of this period plan.
inline Desk fillBatch(Desk window)
{
    return window.choose("Order Type", "Transfer order")
        .type("Work Center", "WC-10")
        .type("Work Center to", "WC-30")
        .type("Prod Order Date", Date::today().plusDays(-90).text())
        .type("Prod Order Date to", Date::today().text())
        .choose("Prod Order Type", "MO")
        .choose("Prod Order Type to", "MO")
        .type("From Location ID", "WH1")
        .type("To Location ID", "LINE1");
}

inline Desk openFilledBatch(Clerk& planner)
{
    return fillBatch(planner.open(createTrfOrd));
}

} // namespace qarvo
