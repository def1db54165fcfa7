/*
 * Shows and edits the remarks of an order or a line through one list. The function in table_ first
 * writes the owner's key into the host context and then returns the matching table, so calling it
 * both selects the owner and describes the rows. It runs again whenever the filter is evaluated
 * and before a deletion, which keeps both on the record at hand.
 */
#include "documents/remarks.h"

#include "common/document_kind.h"
#include "platform/classes/session.h"

namespace qarvo {
namespace {

void nameOrder(const std::string& siteID, int sys)
{
    host().siteID = siteID;
    host().sys = sys;
    host().app = section::orders;
}

RemarkTable remarksOf(const DocumentHeader& order)
{
    nameOrder(order.SiteID, order.Sys);
    return documentRemarks();
}

RemarkTable remarksOf(const DocumentLine& line)
{
    nameOrder(line.SiteID, line.Sys);
    // Completes the key of a line; for an order's own remarks lineNo is left as it was.
    host().lineNo = line.LineNo;
    return lineRemarks();
}

} // namespace

// The lambda keeps a reference, so the record has to outlive this object.
Remarks::Remarks(WindowManager& form, RemarksPanel& panel, const DocumentHeader& order, Rights& rights)
    : Remarks(
          form, panel, rights, [&order] { return remarksOf(order); }, finAddRemarks)
{
    rights.hides("Remarks", {panel.tab});
}

Remarks::Remarks(WindowManager& form, RemarksPanel& panel, const DocumentLine& line, Rights& rights)
    : Remarks(
          form, panel, rights, [&line] { return remarksOf(line); }, finAddRemarksDtl)
{
    rights.hides("Additional Remarks", {panel.tab});
}

Remarks::Remarks(WindowManager& form, RemarksPanel& panel, Rights& rights, std::function<RemarkTable()> table,
                 void (*editor)())
    : table_(std::move(table)), list_(form, panel.list)
{
    const RemarkTable remarks = table_();
    list_.setUp({.from = remarks.row,
                 .columns = {{.header = "No", .field = remarks.number, .width = 4},
                             {.header = "Remarks", .field = remarks.text, .width = 70}}});
    list_.followFilter([this] { return table_().belongsToOwner(); });
    list_.initUpdate(panel.add, panel.edit, panel.remove, editor);

    rights.hides("Insert Remarks", {panel.add});
    rights.hides("Change Remarks", {panel.edit});
    rights.hides("Delete Remarks", {panel.remove});
}

bool Remarks::discard()
{
    return table_().deleteAll();
}

} // namespace qarvo
