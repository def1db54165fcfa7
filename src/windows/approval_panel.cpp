/*
 * Arranges the approval tab: approvers, set and approve button in one row, the exception below.
 */
#include "windows/approval_panel.h"

namespace qarvo {

Item ApprovalPanel::layout()
{
    exceptionReason.setWidth(40);
    return tab(Column{Row{approvers, Column{set(Column{setName, setOrder, setQuorum}), approve, stretch}},
                      exception(Row{acceptsException, exceptionReason, stretch})});
}

} // namespace qarvo
