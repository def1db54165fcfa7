#pragma once

#include "platform/data/record.h"

namespace qarvo {

/// A numbered free text. App is its document's section, "PS" for an order.
struct QZAdditionalRemarks : Record {
    QZAdditionalRemarks() : Record("QZAdditionalRemarks", "QZAR") {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    TextField App{this, "App", 3, Role::key};
    IntField Number{this, "Number", Role::key};
    TextField Remarks{this, "Remarks", 1000};
};

/// A numbered free text of one line.
struct QZAdditionalRemarksDetail : Record {
    QZAdditionalRemarksDetail() : Record("QZAdditionalRemarksDetail", "QZAD") {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    IntField LineNo{this, "LineNo", Role::key};
    TextField App{this, "App", 3, Role::key};
    IntField Number{this, "Number", Role::key};
    TextField Remarks{this, "Remarks", 1000};
};

} // namespace qarvo
