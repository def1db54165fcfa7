/*
 * Adds a transfer's own rules to the movement form and equips buttons that open lists about the
 * selected line. The overrides call the base version first and then deal with the production
 * order's operations. A list button is tested again at each new selection, and its press sets the
 * global list mode before the list starts.
 */
#include "transfers/transfer_form.h"

namespace qarvo {
namespace {

/// An empty production order matches nothing.
Verdict isOnAnyOf(const Sql& documents, const INTransHdr& transfer, const INTransDtl& line)
{
    Sql query{"select from DBA.INTransHdr INT4 join DBA.INTransDtl INT2 using (SiteID, Sys) where "};
    query += documents && Sql{"INT4.OrderNo = $1 and INT2.InvDiscAmt = $2", {transfer.OrderNo, line.InvDiscAmt}};
    return sql::exists(query.text, query.parameters);
}

} // namespace

void TransferForm::enableKeyFields()
{
    MovementForm::enableKeyFields();
    window_.operations.line.enable(keysAreOpen());
    window_.from.line.enable(keysAreOpen() && !fulfilsOrder());
}

bool TransferForm::isComplete() const
{
    // A transfer that fulfils an order needs no operations, so only the others wait for the range.
    return MovementForm::isComplete() && (fulfilsOrder() || operations_.isSet());
}

void TransferForm::dateAccepted()
{
    MovementForm::dateAccepted();
    resumeIfComplete();
}

void TransferForm::offerList(Button& button, Sql documents, ModuleGlobals::ListMode mode, std::function<void()> list)
{
    button.show(true, Reason::setUp);
    button.disable();
    // The handler keeps its own copy of the condition, because it runs after this call has
    // returned.
    onNewSelection(window_.lines, [this, &button, documents = std::move(documents)] {
        button.enable(header_.isApproved() && isOnAnyOf(documents && isOfSelectedLine(), header_, line_).isYes());
    });
    onAccepted(button, [mode, list = std::move(list)] {
        globals().check = mode;
        start(list);
    });
}

} // namespace qarvo
