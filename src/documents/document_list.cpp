/*
 * Runs the list window of one kind of document from the description in `ListKind`. The constructor
 * wires the buttons, the search and the rights. Selecting a row reads its header again, and the
 * print, preview and renumber actions then work on the fields of that shared header through
 * `listed_`. An action added by `addAction` ends by reloading the list, so that the buttons follow
 * what the action did.
 */
#include "documents/document_list.h"

#include "platform/classes/session.h"
#include "platform/data/sql.h"
#include "platform/runtime/text.h"
#include "platform/siblings/preview_button.h"

namespace qarvo {

// The base class is initialised first, so it reads `kind.procedure` before `kind` is moved away.
// `kind_` is declared before `window_` and `rights_`, which read their title and key from it; keep
// that order.
DocumentList::DocumentList(ListKind kind, Listed listed)
    : WindowManager(kind.procedure, window_), kind_(std::move(kind)), window_(kind_.title),
      rights_(*this, kind_.accessKeyList), listed_(listed)
{
    window_.approve.setCaption(kind_.captions.approve);
    window_.print.setCaption(kind_.captions.print);
    window_.reprint.setCaption(kind_.captions.reprint);
    window_.changeNo.setCaption(kind_.captions.changeNo);

    browse_.initUpdate(window_.insert, window_.change, window_.remove, [this] { callForm(); });
    browse_.initSearch(window_.search, kind_.sortChoices);
    // An empty list skips the read, and a document that can no longer be read counts as none, so
    // the buttons for a row are disabled in both cases.
    onNewSelection(window_.documents, [this] { setRowButtons(browse_.hasRows() && listed_.header.refetch()); });
    addAction(window_.changeNo, kind_.renumber);
    addPrintButtons();
    governByRights();
    setCancelButton(window_.exit);
    focus(window_.documents);
}

void DocumentList::callForm() const
{
    if (Session::current().request != Request::remove)
        return kind_.form();
    // Whichever rule refuses a delete, the server's stock and tool rules among them, its text is a file error here.
    const sql::FileErrors failures;
    // `failures` is used only for its lifetime, which has to span this call.
    kind_.form();
}

void DocumentList::governByRights()
{
    rights_.disables("Insert", {window_.insert});
    rights_.disables("Change", {window_.change});
    rights_.disables("Delete", {window_.remove});
    rights_.hides("Print", {window_.print});
    rights_.hides("Reprint", {window_.reprint});
    rights_.hides("Preview", {window_.preview});
    // The names go on from the first print button: index 0 is governed by "Print2", index 1 by
    // "Print3".
    for (std::size_t i = 0; i < window_.furtherPrints.size(); ++i)
        rights_.hides("Print" + std::to_string(i + 2), {window_.furtherPrints[i]});

    // This right takes away: it keeps the button from the one group that would otherwise have it.
    rights_.governs("Restrict ChangeNo", [this](bool restricted) {
        // Without the restriction, members of the group and supervisors see the button. With it,
        // only supervisors do.
        const bool byGroup = !restricted && equalIgnoringCase(host().currentUserGroup, "CHANGENO");
        window_.changeNo.show(byGroup || Rights::isSupervisor(), Reason::rights);
    });
}

void DocumentList::addPrintButtons()
{
    const Reports& reports = kind_.reports;
    // Both buttons print the same report in the same mode. `setRowButtons` shows one of them at a
    // time.
    for (Button* button : {&window_.print, &window_.reprint})
        addAction(*button, [&] { print(reports.reportID, PrintMode::original); });
    // `reports` refers into `kind_`, so the handlers may hold it by reference for as long as the
    // list lives. The loop's `i` is gone by then and has to be copied.
    for (std::size_t i = 0; i < reports.furtherReportIDs.size(); ++i)
        addAction(window_.furtherPrints.at(i), [&, i] { print(reports.furtherReportIDs[i], PrintMode::further); });
    window_.furtherForms.show(hasFurtherForms(), Reason::setUp);
    onAccepted(window_.preview, [&] { mfPreviewButton(reports.reportID, reports.title, listed_.siteID, listed_.sys); });
}

void DocumentList::addAction(Button& button, std::function<void()> action)
{
    // The action is moved into the handler, which outlives this call. The list is reloaded
    // whatever came of the action.
    onAccepted(button, [this, action = std::move(action)] {
        action();
        browse_.reload();
        focus(window_.documents);
    });
}

Outcome DocumentList::init()
{
    announcement_.emplace(procedure());
    for (std::size_t i = 0; i < kind_.reports.furtherReportIDs.size(); ++i)
        window_.furtherPrints.at(i).setCaption(labelOfReport(kind_.reports.furtherReportIDs[i]));
    return Outcome::proceed;
}

Outcome DocumentList::takeEvent(const Event& event)
{
    // This is set at each event and not just once, because header forms write the same global
    // during their own events.
    if (kind_.transCode != 0)
        host().transCode = kind_.transCode;
    return WindowManager::takeEvent(event);
}

void DocumentList::setRowButtons(bool found)
{
    // With no document this is false, so Print is the button shown, though disabled.
    const bool printed = found && listed_.printed != 0;
    window_.print.show(!printed);
    window_.reprint.show(printed);
    // Kinds with further forms take the caption from the database: report X labels Print, and XR
    // labels Reprint. Other kinds keep the captions given in the constructor.
    if (hasFurtherForms())
        (printed ? window_.reprint : window_.print)
            .setCaption(labelOfReport(kind_.reports.reportID + (printed ? "R" : "")));
    enable({window_.print, window_.reprint, window_.furtherForms, window_.preview, window_.changeNo}, found);
}

void DocumentList::disablePrinting()
{
    // The button for changing the number is not among these and stays as `setRowButtons` left it.
    disable({window_.print, window_.reprint, window_.furtherForms, window_.preview});
}

void DocumentList::print(const std::string& reportID, PrintMode mode) const
{
    const Reports& reports = kind_.reports;
    printReport({.reportID = reportID,
                 .mode = mode,
                 .title = reports.printTitle,
                 .permissionSection = reports.permissionSection,
                 .printSection = reports.printSection,
                 .siteID = listed_.siteID,
                 .sys = listed_.sys,
                 .trNo = listed_.trNo,
                 .boundFields = reports.boundFields});
}

} // namespace qarvo
