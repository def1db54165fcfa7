#pragma once

#include "platform/runtime/layout.h"

namespace qarvo {

/// The approval tab of a header form.
struct ApprovalPanel {
    Tab tab{"&Approval"};
    List approvers{"Approvers"};
    Button approve{"Approve"};

    Frame set{"Approval Characteristics"};
    Label setName, setOrder, setQuorum;

    /// Hidden, unless the kind of document compares its lines with a plan.
    Group exception;
    Tick acceptsException{"Quantity Exceeds Exception"};
    Entry<std::string> exceptionReason{"Reasons of Qty Exception :"};

    /// Not on the tab: the form puts it beside OK.
    Tick immediate{"Immediate Approve"};

    /// The tab, for the form's sheet.
    [[nodiscard]] Item layout();
    /// What a lock disables.
    [[nodiscard]] Controls inputs() { return {exception}; }
};

} // namespace qarvo
