/*
 * Edits, numbers and deletes the remarks of a document or of one of its lines. A RemarkTable joins
 * a buffer's fields with the owner's key values from the host context, so one form and one set of
 * SQL helpers serve both tables. The host context must name the right owner before documentRemarks
 * or lineRemarks is called, since the values are put into the table then.
 */
#include "platform/siblings/remarks.h"

#include "platform/classes/session.h"
#include "platform/classes/update_form.h"
#include "platform/data/conditions.h"
#include "platform/records/remarks.h"

namespace qarvo {
namespace {

struct RemarkWindow : Window {
    Display<int> number{"No:"};
    Memo text{"&Remarks:"};
    Button ok{"&OK"}, cancel{"Cancel"};

    RemarkWindow() : Window("Additional Remarks") { layout(Column{Form{number, text}, Row{stretch, ok, cancel}}); }
};

// save takes this lock before it draws the number, so that two users adding remarks to one
// document do not read the same maximum.
bool lockDocument(const HostContext& owner)
{
    return sql::run("select DBA.LockDocument($1, $2, $3)", {owner.app, owner.siteID, owner.sys});
}

class RemarkForm final : public UpdateForm {
public:
    RemarkForm(std::string procedure, const RemarkTable& remarks)
        : UpdateForm(std::move(procedure), window_, remarks.row), remarks_(remarks)
    {
        window_.number.bind(remarks_.number);
        window_.text.bind(remarks_.text);
        window_.text.setRequired();
        window_.text.setWidth(70);
        setButtons(window_.ok, window_.cancel);
    }

private:
    void primeFields() override
    {
        // These are the pairs that belongsToOwner filters by, so the new row falls into the group
        // in which it is numbered.
        for (const auto& [field, value] : remarks_.owner)
            field->set(value);
    }

    bool primeUpdate() override { return drawNumber(); }

    /// A colleague may have taken the number while the text was being typed.
    bool save() override { return (!isInserting() || (lockDocument(host()) && drawNumber())) && UpdateForm::save(); }

    bool drawNumber()
    {
        const std::optional<int> number = remarks_.nextNumber();
        // Without an answer the number becomes 0, and the false result keeps the remark from being
        // saved under it.
        remarks_.number = number.value_or(0);
        return number.has_value();
    }

    RemarkWindow window_;
    RemarkTable remarks_;
};

} // namespace

// The conditions are joined onto an empty one. `owner` needs at least one pair, because the
// callers put the result straight after "where".
Sql RemarkTable::belongsToOwner() const
{
    Sql condition;
    for (const auto& [field, value] : owner)
        condition = condition && is(*field, value);
    return condition;
}

std::optional<int> RemarkTable::nextNumber() const
{
    // The first remark gets 1. After 1, 2 and 4 comes 5: gaps stay open, but a deleted last number
    // is given out again.
    Sql query{"select coalesce(max(Number), 0) + 1 from " + row.source() + " where "};
    query += belongsToOwner();
    return sql::ask<int>(query.text, query.parameters);
}

bool RemarkTable::deleteAll() const
{
    Sql statement{"delete from " + row.source() + " where "};
    statement += belongsToOwner();
    return sql::run(statement.text, statement.parameters);
}

RemarkTable documentRemarks()
{
    auto& row = buffer<QZAdditionalRemarks>();
    const HostContext& owner = host();
    return {row, row.Number, row.Remarks, {{&row.SiteID, owner.siteID}, {&row.Sys, owner.sys}, {&row.App, owner.app}}};
}

// LineNo joins the key here, so each line's remarks are numbered separately from 1.
RemarkTable lineRemarks()
{
    auto& row = buffer<QZAdditionalRemarksDetail>();
    const HostContext& owner = host();
    return {row,
            row.Number,
            row.Remarks,
            {{&row.SiteID, owner.siteID}, {&row.Sys, owner.sys}, {&row.LineNo, owner.lineNo}, {&row.App, owner.app}}};
}

void finAddRemarks()
{
    RemarkForm("FINADDREMARKS", documentRemarks()).run();
}

void finAddRemarksDtl()
{
    RemarkForm("FINADDREMARKSDTL", lineRemarks()).run();
}

} // namespace qarvo
