#pragma once

#include "platform/data/record.h"

namespace qarvo {

/// An outer join that adds at most one row to each row of the list. The condition names tables by their prefixes.
struct Join {
    Record& record;
    Sql on;
};

/// Reads the rows of a table and its joins a page at a time, going on from the sort value and key of a row it has
/// read. A page costs the same wherever it lies, and nothing is counted or skipped.
class Pager {
public:
    /// A row as it was read, with the columns of all the records.
    struct Row {
        Rows page;
        int index = 0;
    };
    enum class Direction { forward, backward };

    Pager(Record& from, std::vector<Join> joins);

    Sql filter;
    const Field* sortedBy = nullptr; ///< before the key of the first record; none for the key alone
    bool descending = false;

    /// Up to `count` rows in the direction of reading: those beyond `from`, or from the very end without it.
    /// Nothing if the query failed.
    [[nodiscard]] std::optional<std::vector<Row>> read(Direction direction, const Row* from, std::size_t count,
                                                       bool includingFrom = false) const;
    /// The first row that also meets a condition.
    [[nodiscard]] std::optional<Row> find(const Sql& condition) const;

    [[nodiscard]] Value valueOf(const Row& row, const Field& field) const;
    [[nodiscard]] bool isSameRow(const Row& a, const Row& b) const;
    /// That a row has the key that the first record has now.
    [[nodiscard]] Sql hasCurrentKey() const;
    [[nodiscard]] Sql hasKeyOf(const Row& row) const;
    /// Puts a row into the records; without one, clears them.
    void load(const Row* row) const;

private:
    [[nodiscard]] std::vector<Sql> stretchesBeyond(const Row& row, bool upward, bool including) const;
    [[nodiscard]] Sql comparison(const Record::Fields& fields, const char* relation, const Row& row) const;
    [[nodiscard]] bool append(std::vector<Row>& rows, const Sql& condition, bool upward, std::size_t count) const;
    [[nodiscard]] std::vector<bool> joinsNamedBy(const Sql& where) const;
    [[nodiscard]] Sql choice(const Sql& where, const std::vector<bool>& named, const std::string& orderBy,
                             std::size_t count) const;
    [[nodiscard]] Sql withJoinedRecords(const Sql& page, const std::vector<bool>& named,
                                        const std::string& orderBy) const;
    [[nodiscard]] Record::Fields order() const;
    [[nodiscard]] int columnOf(const Field& field) const;

    Record& from_;
    std::vector<Join> joins_;
    std::unordered_map<const Field*, int> columns_;
};

} // namespace qarvo
