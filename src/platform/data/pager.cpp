#include "platform/data/pager.h"

#include "platform/data/conditions.h"
#include "platform/data/database.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <cassert>

namespace qarvo {
namespace {

/// A parameter loses its trailing blanks, but another module may have stored some, and the server sorts by them.
Sql exactly(std::string_view stored)
{
    const std::size_t blanks = stored.size() - withoutTrailingBlanks(stored).size();
    return blanks == 0 ? Sql{"$1", {stored}} : Sql{"$1 || repeat(' ', $2)", {stored, blanks}};
}

/// The column in which a page brings out a whole row of a join that chose it.
std::string wholeRowOf(const Record& record)
{
    return "\"" + record.prefix() + ".\"";
}

} // namespace

Pager::Pager(Record& from, std::vector<Join> joins) : from_(from), joins_(std::move(joins))
{
    const auto number = [this](const Record& record) {
        for (std::size_t i = 0; i < record.fieldCount(); ++i)
            columns_.emplace(&record.field(i), static_cast<int>(columns_.size()));
    };
    number(from_);
    for (const Join& joined : joins_)
        number(joined.record);
}

int Pager::columnOf(const Field& field) const
{
    assert(columns_.contains(&field) && "the field belongs to none of the list's records");
    return columns_.at(&field);
}

Record::Fields Pager::order() const
{
    Record::Fields fields = from_.keyFields();
    if (sortedBy) {
        std::erase_if(fields, [this](const Field& field) { return &field == sortedBy; });
        fields.insert(fields.begin(), *sortedBy);
    }
    return fields;
}

Sql Pager::comparison(const Record::Fields& fields, const char* relation, const Row& row) const
{
    std::vector<std::string> names;
    Sql values;
    for (const Field& field : fields) {
        values.text += names.empty() ? "" : ", ";
        values += exactly(row.page.text(row.index, columnOf(field)));
        names.push_back(field.qualifiedName());
    }
    return {"(" + join(names, ", ") + ") " + relation + " (" + values.text + ")", values.parameters};
}

/// Nulls sort after all values, and no comparison finds them. So that a plain index serves, what lies beyond a row
/// is read as up to two stretches: the rest of the values or nulls that it is among, and then all of the others.
std::vector<Sql> Pager::stretchesBeyond(const Row& row, bool upward, bool including) const
{
    const char* relation = upward ? (including ? ">=" : ">") : (including ? "<=" : "<");
    if (!sortedBy || (sortedBy->role() == Role::key && &sortedBy->record() == &from_))
        return {comparison(order(), relation, row)};

    const Sql nulls{sortedBy->qualifiedName() + " is null"};
    const Sql values{sortedBy->qualifiedName() + " is not null"};
    const bool amongNulls = row.page.isNull(row.index, columnOf(*sortedBy));
    const Sql rest =
        amongNulls ? nulls && comparison(from_.keyFields(), relation, row) : comparison(order(), relation, row);
    if (amongNulls == upward)
        return {rest};
    return {rest, amongNulls ? values : nulls};
}

/// The joins that choosing a page needs: those that its conditions or its order name, and those that their own
/// conditions name in turn.
std::vector<bool> Pager::joinsNamedBy(const Sql& where) const
{
    const auto names = [](const std::string& text, const Record& record) {
        // A false alarm costs only a join.
        return text.find(record.prefix() + ".") != std::string::npos;
    };
    std::vector<bool> named(joins_.size());
    for (std::size_t i = joins_.size(); i-- > 0;) {
        const Record& record = joins_[i].record;
        named[i] = names(where.text, record) || (sortedBy && &sortedBy->record() == &record);
        for (std::size_t later = i + 1; later < joins_.size() && !named[i]; ++later)
            named[i] = named[later] && names(joins_[later].on.text, record);
    }
    return named;
}

/// The page is chosen first, from the table and the joins that it needs, and only then are the other joined records
/// looked up for its rows, one join after the other as written: the server neither joins the rows that the page leaves
/// out, nor weighs the orders in which it might join, which with a few lookups took it longer than reading the page.
bool Pager::append(std::vector<Row>& rows, const Sql& condition, bool upward, std::size_t count) const
{
    std::vector<std::string> orderedBy;
    for (const Field& field : order())
        orderedBy.push_back(field.qualifiedName() + (upward ? "" : " desc"));
    const std::string orderBy = " order by " + join(orderedBy, ", ");

    const Sql where = filter && condition;
    const std::vector<bool> named = joinsNamedBy(where);
    Sql query = choice(where, named, orderBy, count);
    if (!joins_.empty())
        query = withJoinedRecords(query, named, orderBy);

    const auto rowsRead = Database::current().execute(query.text, query.parameters, from_.table());
    for (int index = 0; rowsRead && index < rowsRead->count(); ++index)
        rows.push_back({*rowsRead, index});
    return rowsRead.has_value();
}

Sql Pager::choice(const Sql& where, const std::vector<bool>& named, const std::string& orderBy, std::size_t count) const
{
    Sql page{"select " + (joins_.empty() ? from_.columnList() : from_.prefix() + ".*")};
    for (std::size_t i = 0; i < joins_.size(); ++i)
        if (named[i])
            page.text += ", " + joins_[i].record.prefix() + " as " + wholeRowOf(joins_[i].record);
    page.text += " from " + from_.source();
    for (std::size_t i = 0; i < joins_.size(); ++i)
        if (named[i]) {
            page.text += " left join " + joins_[i].record.source() + " on ";
            page += joins_[i].on;
        }
    if (!where.text.empty()) {
        page.text += " where ";
        page += where;
    }
    page += {orderBy + " limit $1", {count}};
    return page;
}

/// A join that chose the page gives its rows as they were chosen, since it may have joined a row of the table to more
/// than one; another looks its row up, kept from being merged into a join again ("offset 0").
Sql Pager::withJoinedRecords(const Sql& page, const std::vector<bool>& named, const std::string& orderBy) const
{
    Sql query{"select " + from_.columnList()};
    for (const Join& joined : joins_)
        query.text += ", " + joined.record.columnList();
    query.text += " from (";
    query += page;
    query.text += ") " + from_.prefix();
    for (std::size_t i = 0; i < joins_.size(); ++i) {
        const Record& record = joins_[i].record;
        if (named[i]) {
            query.text +=
                " cross join lateral (select (" + from_.prefix() + "." + wholeRowOf(record) + ").*) " + record.prefix();
            continue;
        }
        query.text += " left join lateral (select * from " + record.source() + " where ";
        query += joins_[i].on;
        query.text += " offset 0) " + record.prefix() + " on true";
    }
    query.text += orderBy;
    return query;
}

std::optional<std::vector<Pager::Row>> Pager::read(Direction direction, const Row* from, std::size_t count,
                                                   bool includingFrom) const
{
    const bool upward = (direction == Direction::forward) != descending;
    std::vector<Row> rows;
    for (const Sql& stretch : from ? stretchesBeyond(*from, upward, includingFrom) : std::vector{Sql{}})
        if (rows.size() < count && !append(rows, stretch, upward, count - rows.size()))
            return std::nullopt;
    return rows;
}

std::optional<Pager::Row> Pager::find(const Sql& condition) const
{
    std::vector<Row> rows;
    if (!append(rows, condition, !descending, 1) || rows.empty())
        return std::nullopt;
    return rows.front();
}

Value Pager::valueOf(const Row& row, const Field& field) const
{
    return Value(row.page.text(row.index, columnOf(field))).as(field.type());
}

bool Pager::isSameRow(const Row& a, const Row& b) const
{
    const Record::Fields key = from_.keyFields();
    return std::all_of(key.begin(), key.end(),
                       [&](const Field& field) { return valueOf(a, field) == valueOf(b, field); });
}

Sql Pager::hasCurrentKey() const
{
    Sql condition;
    for (const Field& field : from_.keyFields())
        condition = condition && is(field, field);
    return condition;
}

Sql Pager::hasKeyOf(const Row& row) const
{
    return comparison(from_.keyFields(), "=", row);
}

void Pager::load(const Row* row) const
{
    const auto fill = [&](Record& record) {
        if (row)
            record.load(row->page, row->index, columnOf(record.field(0)));
        else
            record.clear();
    };
    fill(from_);
    for (const Join& joined : joins_)
        fill(joined.record);
}

} // namespace qarvo
