/*
 * Maps a table row to the fields an object holds as members, and builds the SQL for both
 * directions. A read ends in load(), which fills the fields by column position and remembers the
 * same values in stored_. A write compares the fields with stored_, sends the differences and
 * loads the row that the server returns. So columnList() and load() must keep the same field
 * order.
 */
#include "platform/data/record.h"

#include "platform/data/database.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <cassert>

namespace qarvo {
namespace {

// Compares addresses, since two fields may hold equal values. The wanted fields must therefore be
// members of this very record, not of a copy.
bool contains(const Record::Fields& fields, const Field& wanted)
{
    return std::any_of(fields.begin(), fields.end(), [&](const Field& field) { return &field == &wanted; });
}

bool refuseAsDeleted(const std::string& table)
{
    Database::current().fail(
        {.text = "This record has been deleted by another user.", .state = std::string(refusalState), .table = table});
    return false;
}

} // namespace

Record::Record(std::string table, std::string prefix, std::string headerTable)
    : table_(std::move(table)), prefix_(std::move(prefix)), headerTable_(std::move(headerTable)),
      stored_(std::make_shared<std::vector<Value>>())
{
}

// The copy gets its own vector, or a write through one record would change what the other takes
// for its stored row. The offsets count from the start of the object, so they fit the copy as they
// are.
Record::Record(const Record& other)
    : table_(other.table_), prefix_(other.prefix_), headerTable_(other.headerTable_), offsets_(other.offsets_),
      stored_(std::make_shared<std::vector<Value>>(*other.stored_))
{
}

Record& Record::operator=(const Record& other)
{
    assert(offsets_ == other.offsets_ && "records of different layouts");
    // Overwrites the vector and keeps the pointer, so that a rollback handler sharing it still
    // reaches this record.
    if (this != &other) {
        table_ = other.table_;
        prefix_ = other.prefix_;
        headerTable_ = other.headerTable_;
        *stored_ = *other.stored_;
    }
    return *this;
}

const Field& Record::field(std::size_t index) const
{
    return *reinterpret_cast<const Field*>(reinterpret_cast<const std::byte*>(this) + offsets_[index]);
}

Field& Record::field(std::size_t index)
{
    return *reinterpret_cast<Field*>(reinterpret_cast<std::byte*>(this) + offsets_[index]);
}

Record::Fields Record::keyFields() const
{
    Fields fields;
    for (std::size_t i = 0; i < fieldCount(); ++i)
        if (field(i).role() == Role::key)
            fields.emplace_back(field(i));
    return fields;
}

Parameters Record::key() const
{
    // An edited key must not lead to another row: with 5 stored and 7 in the field, an update sets
    // 7 where the key is 5.
    Parameters key;
    for (const Field& field : keyFields())
        key.push_back(isStored() ? storedValue(field) : field.get());
    return key;
}

std::vector<Value> Record::values() const
{
    std::vector<Value> values;
    values.reserve(fieldCount());
    for (std::size_t i = 0; i < fieldCount(); ++i)
        values.push_back(field(i).get());
    return values;
}

void Record::setValues(const std::vector<Value>& values)
{
    for (std::size_t i = 0; i < fieldCount(); ++i)
        field(i).set(values.at(i));
}

Value Record::storedValue(const Field& wanted) const
{
    for (std::size_t i = 0; i < stored_->size(); ++i)
        if (&field(i) == &wanted)
            return (*stored_)[i];
    return Value{}.as(wanted.type());
}

void Record::clear()
{
    for (std::size_t i = 0; i < fieldCount(); ++i)
        field(i).clear();
    stored_->clear();
}

bool Record::isChanged(std::size_t index) const
{
    // Without a stored row there is nothing to compare with, so a field counts as changed once it
    // is not empty.
    const Field& changed = field(index);
    return changed.role() != Role::serverKept && (isStored() ? changed.get() != (*stored_)[index] : !changed.isEmpty());
}

Record::Fields Record::changedFields() const
{
    Fields fields;
    for (std::size_t i = 0; i < fieldCount(); ++i)
        if (isChanged(i))
            fields.emplace_back(field(i));
    return fields;
}

bool Record::hasChanges() const
{
    return !changedFields().empty();
}

std::string Record::source() const
{
    return "DBA." + table_ + " " + prefix_;
}

std::string Record::columnList() const
{
    std::string list;
    for (std::size_t i = 0; i < fieldCount(); ++i)
        list.append(i == 0 ? "" : ", ").append(prefix_).append(".").append(field(i).name());
    return list;
}

void Record::load(const Rows& rows, int row, int firstColumn)
{
    // Field i comes from column firstColumn + i: in a joined row, a record that follows one of 4
    // fields starts at 4. What is remembered afterwards is the fields' own values, not the text,
    // so that isChanged() compares like with like.
    for (std::size_t i = 0; i < fieldCount(); ++i)
        field(i).set(rows.text(row, firstColumn + static_cast<int>(i)));
    *stored_ = values();
}

Sql Record::keyCondition(const Parameters& key) const
{
    const Fields fields = keyFields();
    assert(fields.size() == key.size() && "a value is needed for each key field");
    Sql condition;
    for (std::size_t i = 0; i < fields.size(); ++i)
        condition +=
            {(i == 0 ? "" : " and ") + fields[i].get().qualifiedName() + " = $1", {key[i].as(fields[i].get().type())}};
    return condition;
}

Found Record::read(const Sql& query)
{
    return take(Database::current().execute(query.text, query.parameters, table_));
}

Found Record::readAgain(const std::string& locking)
{
    const Sql query = selectByKey(key());
    const auto rows = Database::current().execute(query.text + locking, query.parameters, table_);
    // A failed query bypasses take(), which would clear the record. A row that has gone does clear
    // it.
    return rows ? take(rows) : Found(std::nullopt);
}

Found Record::take(const std::optional<Rows>& rows)
{
    if (rows && rows->count() > 0)
        load(*rows, 0);
    else
        clear();
    return Found(rows ? std::optional(rows->count() > 0) : std::nullopt);
}

Sql Record::selectByKey(const Parameters& key) const
{
    Sql query{"select " + columnList() + " from " + source() + " where "};
    return query += keyCondition(key);
}

Found Record::fetchBy(const std::vector<Match>& matches)
{
    Sql condition;
    for (const Match& match : matches)
        condition = condition && Sql{match.field.qualifiedName() + " = $1", {match.value.as(match.field.type())}};
    return fetchWhere(condition);
}

Found Record::fetchWhere(const Sql& condition, const std::string& order)
{
    std::vector<std::string> orderedBy;
    if (!order.empty())
        orderedBy.push_back(order);
    // The key breaks ties in the given order, so that "limit 1" picks the same row each time.
    for (const Field& field : keyFields())
        orderedBy.push_back(field.qualifiedName());
    Sql query{"select " + columnList() + " from " + source() + " where "};
    query += condition;
    query.text += " order by " + join(orderedBy, ", ") + " limit 1";
    return read(query);
}

Verdict Record::documentIsGone() const
{
    // Turns "exists" into "gone", but passes a failed query on as a failure, so that an error is
    // not taken for a deletion.
    const auto gone = [](const Verdict& found) { return found.failed() ? found : Verdict(found.isNo()); };
    if (!headerTable_.empty()) {
        const Parameters own = key();
        return gone(
            sql::exists("select from DBA." + headerTable_ + " where SiteID = $1 and Sys = $2", {own.at(0), own.at(1)}));
    }
    if (!isStored())
        return Verdict(false);
    Sql query{"select from " + source() + " where "};
    query += keyCondition(key());
    return gone(sql::exists(query.text, query.parameters));
}

/// The server would lock the line and then its header, and so meet head-on whoever saves or deletes the document.
Sql Record::rowToChange() const
{
    Sql condition = keyCondition(key());
    // $1 and $2 are the first two key values, already parameters of the condition. If the header
    // has gone, the subquery gives null, no row matches, and changeRow() reports a deletion.
    if (!headerTable_.empty())
        condition.text +=
            " and (select true from DBA." + headerTable_ + " where SiteID = $1 and Sys = $2 for no key update)";
    return condition;
}

bool Record::changeRow(Sql statement)
{
    Database& database = Database::current();
    statement.text += " returning " + columnList();
    const auto rows = database.execute(statement.text, statement.parameters, table_);
    if (!rows)
        return false;
    if (rows->count() == 0)
        return refuseAsDeleted(table_);
    // The old values must be copied before load() replaces them. The handler shares the vector, so
    // it stays valid even if the record is destroyed first. After a rolled-back insert stored_ is
    // empty again, and addOrWriteRow() would insert once more.
    database.onRollback([stored = stored_, before = *stored_] { *stored = before; });
    load(*rows, 0);
    return true;
}

bool Record::addRow()
{
    std::vector<std::string> names;
    Sql values;
    for (std::size_t i = 0; i < fieldCount(); ++i) {
        // A column that is left out gets its default from the server. If all are left out,
        // "default values" stands in for the lists.
        if (field(i).role() == Role::serverKept || field(i).isEmpty())
            continue;
        values += {names.empty() ? "$1" : ", $1", {field(i)}};
        names.emplace_back(field(i).name());
    }
    const std::string row =
        names.empty() ? "default values" : "(" + join(names, ", ") + ") values (" + values.text + ")";
    return changeRow({"insert into DBA." + table_ + " as " + prefix_ + " " + row, values.parameters});
}

bool Record::update(const Fields& fields)
{
    // Nothing to send counts as success, even for a record that is not stored, and the database is
    // not asked.
    if (fields.empty())
        return true;
    if (!isStored())
        return refuseAsDeleted(table_);
    Sql statement{"update " + source() + " set "};
    for (const Field& field : fields)
        statement += {std::string(statement.parameters.empty() ? "" : ", ") + field.name() + " = $1", {field}};
    statement.text += " where ";
    return changeRow(statement += rowToChange());
}

bool Record::writeRow()
{
    return update(changedFields());
}

bool Record::writeOnly(const Fields& fields)
{
    Fields sent;
    // changeRow() loads the returned row over all fields, which would wipe out the changes that
    // were not sent. With A and B changed and only A asked for, A is written, B is put back, and B
    // still differs from stored_.
    std::vector<std::pair<std::size_t, Value>> heldBack;
    for (std::size_t i = 0; i < fieldCount(); ++i) {
        if (isChanged(i) && contains(fields, field(i)))
            sent.emplace_back(field(i));
        else if (isChanged(i))
            heldBack.emplace_back(i, field(i).get());
    }
    const bool written = update(sent);
    for (const auto& [index, value] : heldBack)
        field(index).set(value);
    return written;
}

bool Record::deleteRow()
{
    Sql statement{"delete from " + source() + " where "};
    if (!changeRow(statement += rowToChange()))
        return false;
    // changeRow() has just loaded the deleted row, so the fields keep its values while the record
    // counts as not stored. A rollback restores stored_ through the handler set there.
    stored_->clear();
    return true;
}

} // namespace qarvo
