#pragma once

#include "platform/data/field.h"
#include "platform/data/sql.h"

#include <functional>

namespace qarvo {

/// How a fetch ended. It is true only if the row was found; otherwise the record has been cleared,
/// but for a refetch that failed.
class Found {
public:
    explicit Found(std::optional<bool> found) : found_(found) {}

    explicit operator bool() const { return found_ == true; }
    [[nodiscard]] bool missing() const { return found_ == false; }
    [[nodiscard]] bool failed() const { return !found_; }

private:
    std::optional<bool> found_;
};

/// One row of a table or view of the schema DBA. A record declares its fields once, as members, and reading and
/// writing follow from that. It remembers the row as it was read, so that a write sends only what has changed.
/// Failures are reported as those of the SQL channel are.
class Record {
public:
    struct Match {
        const Field& field;
        Value value;
    };
    using Fields = std::vector<std::reference_wrapper<const Field>>;

    /// Reads the row with these values of the key fields, in the order of their declaration.
    template <class... Key>
    Found fetch(const Key&... key)
    {
        return read(selectByKey({Value(key)...}));
    }
    /// Reads the first row, by key, in which the fields have these values.
    Found fetchBy(const std::vector<Match>& matches);
    /// Reads the first row that meets a condition, in which the table goes by its prefix; by key unless told otherwise.
    Found fetchWhere(const Sql& condition, const std::string& order = {});
    /// Reads this row again; changes that were not written are lost. If that fails, the record stays as it is.
    Found refetch() { return readAgain({}); }
    /// The same, and keeps others from changing the row until the transaction ends.
    Found refetchLocked() { return readAgain(" for no key update"); }

    /// Inserts the fields that are not empty, and reads back what the server made of the row.
    [[nodiscard]] bool addRow();
    /// Sends the fields that changed since the row was read, if any, and then reads the row back.
    [[nodiscard]] bool writeRow();
    /// Sends the changes of these fields alone. Other changes stay in the record, unwritten.
    [[nodiscard]] bool writeOnly(const Fields& fields);
    [[nodiscard]] bool addOrWriteRow() { return isStored() ? writeRow() : addRow(); }
    [[nodiscard]] bool deleteRow();

    /// Empties every field and forgets the row.
    void clear();
    /// Whether the record was read from a row, or added as one.
    [[nodiscard]] bool isStored() const { return !stored_->empty(); }
    /// Whether the document that the record is part of has gone from the table: for a line or lot, its header; for
    /// another record, its own row, if it had one. Asked without reading anything into the record.
    [[nodiscard]] Verdict documentIsGone() const;
    [[nodiscard]] bool hasChanges() const;
    /// What a field held when the row was read; empty if the record is not stored.
    [[nodiscard]] Value storedValue(const Field& field) const;

    [[nodiscard]] const std::string& table() const { return table_; }
    [[nodiscard]] const std::string& prefix() const { return prefix_; }
    [[nodiscard]] std::size_t fieldCount() const { return offsets_.size(); }
    [[nodiscard]] const Field& field(std::size_t index) const;
    [[nodiscard]] Field& field(std::size_t index);
    [[nodiscard]] Fields keyFields() const;
    /// The key of the stored row, or the key fields as they stand if there is none.
    [[nodiscard]] Parameters key() const;

    [[nodiscard]] std::vector<Value> values() const;
    /// Puts back what values() gave. The record still remembers the row as it was last read or written.
    void setValues(const std::vector<Value>& values);

    /// For statements that read whole records: "DBA.PSTransHdr PST2", "PST2.SiteID, PST2.Sys, ...", and the way back.
    [[nodiscard]] std::string source() const;
    [[nodiscard]] std::string columnList() const;
    void load(const Rows& rows, int row, int firstColumn = 0);

protected:
    /// The key of a line or lot begins with that of its document, a row of `headerTable`.
    Record(std::string table, std::string prefix, std::string headerTable = {});
    Record(const Record& other);
    Record& operator=(const Record& other);
    ~Record() = default;

private:
    friend class Field;

    [[nodiscard]] Sql selectByKey(const Parameters& key) const;
    Found read(const Sql& query);
    Found readAgain(const std::string& locking);
    Found take(const std::optional<Rows>& rows);
    [[nodiscard]] Sql rowToChange() const;
    [[nodiscard]] Sql keyCondition(const Parameters& key) const;
    [[nodiscard]] bool isChanged(std::size_t index) const;
    [[nodiscard]] Fields changedFields() const;
    [[nodiscard]] bool update(const Fields& fields);
    [[nodiscard]] bool changeRow(Sql statement);

    std::string table_;
    std::string prefix_;
    std::string headerTable_;
    std::vector<std::ptrdiff_t> offsets_;
    /// Shared only with an open transaction, which puts the old values back if it is rolled back.
    std::shared_ptr<std::vector<Value>> stored_;
};

} // namespace qarvo
