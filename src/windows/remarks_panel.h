#pragma once

#include "platform/runtime/layout.h"

namespace qarvo {

/// The tab of an order's, or an order line's, numbered remarks.
struct RemarksPanel {
    explicit RemarksPanel(std::string caption = "Remarks") : tab(std::move(caption)) {}

    Tab tab;
    List list{"Remarks"};
    Button add{"ADD"}, edit{"Edit"}, remove{"Delete"};

    /// The tab, for the form's sheet.
    [[nodiscard]] Item layout() { return tab(Column{list, Row{add, edit, remove, stretch}}); }
    /// What a lock disables. Edit stays, so that a long remark can still be opened.
    [[nodiscard]] Controls inputs() { return {add, remove}; }
};

} // namespace qarvo
