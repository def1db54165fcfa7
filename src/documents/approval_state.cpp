/*
 * Asks the server how far a document's approval has gone and turns the answer into leave to go on.
 * Callers that need the bare answer take the verdict; callers about to change something use the
 * `require` functions, which stop on anything but a clear no.
 */
#include "documents/approval_state.h"

#include "platform/classes/messages.h"
#include "platform/siblings/document_services.h"

namespace qarvo {

Verdict approvalIsComplete(const DocumentHeader& header, std::string_view section)
{
    return getDetailApproved(header.SiteID, header.Sys, section);
}

Verdict someoneHasSigned(const DocumentHeader& header, const ApproverRow& approvers)
{
    // The table name comes from the record passed in, so one query serves every family. Only its
    // table matters, not its contents.
    return sql::exists("select from " + approvers.source() + " where SiteID = $1 and Sys = $2 and Approved = 1",
                       {header.SiteID, header.Sys});
}

Outcome requireUnapproved(const DocumentHeader& header, std::string_view section, const std::string& refusal)
{
    const Verdict complete = approvalIsComplete(header, section);
    if (complete.isYes())
        message(refusal);
    // An unknown answer stops as well, but shows no refusal, since nothing is known to be
    // approved.
    return complete.isNo() ? Outcome::proceed : Outcome::stop;
}

Outcome requireUnapprovedFor(Request request, const DocumentHeader& header, std::string_view section)
{
    switch (request) {
    case Request::insert: return requireUnapproved(header, section, "Cannot insert approved transaction detail");
    case Request::remove: return requireUnapproved(header, section, "Cannot delete approved transaction detail");
    // A change passes, so that a line of an approved document can still be opened.
    default: return Outcome::proceed;
    }
}

} // namespace qarvo
