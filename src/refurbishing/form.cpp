/*
 * Runs the form for a tool refurbishing document: a header and the list of its lines. A new header
 * is added to the table first, so that lines can be filed under its SiteID and Sys while the form
 * is open. The controls open in steps: a date enables Cancel, and an accepted type enables the
 * lines and OK. OK asks for at least one line, after which save numbers a new document or stamps a
 * changed one, and writes a log entry.
 */
#include "common/rights.h"
#include "common/user_ranges.h"
#include "documents/last_accepted.h"
#include "documents/stamps.h"
#include "platform/classes/list_browse.h"
#include "platform/classes/lookup_drop.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/classes/update_form.h"
#include "platform/records/company.h"
#include "platform/records/tools.h"
#include "platform/records/transaction_types.h"
#include "platform/siblings/document_services.h"
#include "refurbishing/refurbishing.h"
#include "windows/refurbishing_windows.h"

namespace qarvo {
namespace {

constexpr int refurbishingTranscode = 6;
constexpr const char* documentName = "Tools Refurbishing";

Sql refurbishingTypesOfTheUser()
{
    Sql query{"select MFTT.TrType, MFTT.TrName from DBA.MF_TrType MFTT where "};
    // The condition is spliced into this text, so the alias passed to typesOfTheUser must be the
    // one in the from clause.
    query += Sql{"MFTT.Transcode = $1", {refurbishingTranscode}} && typesOfTheUser("MFTT", "MF_TrTypeUsers");
    return query += {" order by MFTT.TrType"};
}

Verdict hasLines(const MF_ToolsRefurbishHdr& header)
{
    return sql::exists("select from DBA.MF_ToolsRefurbishDtl where SiteID = $1 and Sys = $2",
                       {header.SiteID, header.Sys});
}

std::optional<std::string> drawNumber(const std::string& trType)
{
    // The number belongs to the user's current period, the same one that primeFields writes to a
    // new header.
    return sql::ask<std::string>("select DBA.GetNewMFNo($1, $2)", {trType, host().currentPeriod});
}

class RefurbishingForm final : public UpdateForm {
public:
    RefurbishingForm() : UpdateForm("FToolsRefurbishing", window_, buffer<MF_ToolsRefurbishHdr>())
    {
        window_.setTitle(titleFor(request()));
        window_.date.bind(header_.TrDate);
        window_.type.bind(header_.TrType);
        window_.number.bind(header_.TrNo);
        window_.manualRef.bind(header_.TrManualRef);
        window_.otherRef.bind(header_.TrManualRef2);
        window_.date.setRequired();
        setButtons(window_.ok, window_.cancel);
        listLines();

        // The right to alter the date restricts existing documents only; a new one needs its date
        // to be entered.
        if (!isInserting())
            rights_.disables("TrDate", {window_.date});
        rights_.hides("Insert", {window_.insertLine});
        rights_.hides("Change", {window_.changeLine});
        rights_.hides("Delete", {window_.deleteLine});

        onSelected(window_.date, &RefurbishingForm::testPrimedDate);
        onAccepted(window_.date, &RefurbishingForm::takeDate);
        onAccepted(window_.type, &RefurbishingForm::takeType);
    }

private:
    void listLines()
    {
        // The tool is joined in because the line holds only its ID, while the list shows the
        // description too.
        lines_.setUp({.from = line_,
                      .joins = {{tool_, matches(tool_.ToolID, line_.ToolID)}},
                      .columns = {{"Line No", line_.LineNo},
                                  {"Tool ID", line_.ToolID, {}, 16},
                                  {"Description", tool_.Description, {}, 30},
                                  {"Tool No", line_.ToolNo, {}, 12},
                                  {"Rerurbish Life", line_.Life, Picture::integer(4)}}});
        lines_.initUpdate(window_.insertLine, window_.changeLine, window_.deleteLine, fToolsRefurbishingDtl);
        lines_.ownedBy(header_);
    }

    void primeFields() override
    {
        const HostContext& user = host();
        header_.SiteID = user.currentSiteID;
        header_.PeriodID = user.currentPeriod;
        header_.EntityID = user.currentEntityID;
        header_.Created_by = user.currentLogin;
        stampWithServerClock(header_.TrDate, header_.TrTime);
        // The document's time is kept to the minute, so the seconds of the server's clock are
        // dropped.
        header_.TrTime = header_.TrTime.value().withoutSeconds();
    }

    // The row has to exist before the first line is inserted; number later completes it with
    // writeRow.
    bool primeUpdate() override { return header_.addRow(); }

    Outcome setUp() override
    {
        lines_.setFilter(is(line_.SiteID, header_.SiteID) && is(line_.Sys, header_.Sys));
        if (isInserting()) {
            // Lines and OK stay shut until takeType accepts a type, and Cancel until takeDate has
            // run.
            openLines(false);
            window_.cancel.disable();
        } else {
            // The stored date counts as accepted, so a refused change falls back to it. Type and
            // number are fixed once the document exists.
            lastDate_.remember();
            disable({window_.type, window_.number});
        }
        return Outcome::proceed;
    }

    void openLines(bool open = true)
    {
        enable({window_.lines, window_.insertLine, window_.changeLine, window_.deleteLine, window_.ok}, open);
    }

    void testPrimedDate()
    {
        // A new document's date comes from the server's clock and has not been through takeDate.
        // Pressing the field runs that test without any typing; once a date has been remembered,
        // nothing happens here.
        if (lastDate_.isEmpty() && !header_.TrDate.isEmpty())
            press(window_.date);
    }

    /// The date must lie in the period that the user works in, even if the document belongs to another.
    Outcome takeDate()
    {
        window_.cancel.enable();
        QZPeriod period;
        const Found found = period.fetch(host().currentPeriod);
        // With no period row there are no bounds to test, so the date passes, but it is not
        // remembered.
        if (found.missing())
            return Outcome::proceed;
        if (found && period.holds(header_.TrDate)) {
            lastDate_.remember();
            return Outcome::proceed;
        }
        // The advice needs the period's bounds, so it is given only if the period was read. After
        // a failed read the date is put back as well.
        if (found)
            warn(period.dateAdvice(), MessageIcon::error);
        lastDate_.restore();
        focus(window_.date);
        return Outcome::stop;
    }

    Outcome takeType()
    {
        // The type is fetched into a local record so that type_ keeps the last accepted one, from
        // which a rejected entry is restored.
        MF_TrType chosen;
        if (!chosen.fetch(header_.TrType)) {
            header_.TrType = type_.TrType;
            return Outcome::stop;
        }
        type_ = chosen;
        // A type numbered by hand makes the number a required entry; for the others the field is
        // read-only and the number is drawn on saving.
        window_.number.setRequired(type_.isNumberedByHand());
        window_.number.setReadOnly(!type_.isNumberedByHand());
        openLines();
        return Outcome::proceed;
    }

    Outcome takeOk() override
    {
        // A document that a colleague has deleted has no lines either, and ADD cannot give it any.
        if (!documentStillExists(header_, *this))
            return Outcome::stop;
        if (!hasLines(header_).isNo())
            return Outcome::proceed;
        message("Detail transaction cannot be empty !", documentName, MessageIcon::information);
        focus(window_.insertLine);
        return Outcome::stop;
    }

    // The log entry comes last and counts: if it cannot be written, save reports failure.
    bool save() override { return isInserting() ? number() && log("create") : stamp() && log("change"); }

    [[nodiscard]] bool number()
    {
        // The number is drawn only at this point, so a document given up before it is saved uses
        // none.
        if (!type_.isNumberedByHand()) {
            const auto drawn = drawNumber(header_.TrType);
            if (!drawn)
                return false;
            header_.TrNo = *drawn;
        }
        return header_.writeRow();
    }

    [[nodiscard]] bool stamp()
    {
        header_.Changed_by = host().currentLogin;
        // The lines are stamped only after the header has been written, and a failure of either
        // makes the result false.
        return header_.writeRow() && stampLines(line_, header_.SiteID, header_.Sys);
    }

    /// The log calls every user a supervisor.
    [[nodiscard]] bool log(const std::string& verb) const
    {
        return logException("Supervisor (" + host().currentLogin + ") " + verb + " transaction no " + header_.TrNo,
                            "MF", "Transaction", documentName);
    }

    /// The stamp tells the server's triggers who deleted. The lines go with their header.
    bool deleteRecord() override { return stamp() && header_.deleteRow(); }

    MF_ToolsRefurbishHdr& header_ = buffer<MF_ToolsRefurbishHdr>();
    MF_ToolsRefurbishDtl& line_ = buffer<MF_ToolsRefurbishDtl>();
    MF_Tool tool_;
    // The last accepted type; number reads from it whether a number must be drawn.
    MF_TrType type_;
    LastAccepted lastDate_{header_.TrDate};

    // The window is declared before rights_, types_ and lines_, because members are built in this
    // order and the latter two take its controls.
    RefurbishingWindow window_;
    Rights rights_{*this, "Access|TrDate|Insert|Change|Delete"};
    LookupDrop types_{*this, window_.type, refurbishingTypesOfTheUser};
    ListBrowse lines_{*this, window_.lines};
};

} // namespace

void fToolsRefurbishing()
{
    RefurbishingForm().run();
}

} // namespace qarvo
