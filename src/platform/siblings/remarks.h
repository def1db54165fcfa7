#pragma once

#include "platform/data/record.h"

/// The numbered remarks of the document, or the line, that the host context names.
namespace qarvo {

/// One of the two tables of remarks, over the thread's buffer.
struct RemarkTable {
    Record& row;
    IntField& number;
    TextField& text;
    /// The key fields that say whose remarks they are.
    std::vector<std::pair<Field*, Value>> owner;

    [[nodiscard]] Sql belongsToOwner() const;
    [[nodiscard]] std::optional<int> nextNumber() const;
    [[nodiscard]] bool deleteAll() const;
};

[[nodiscard]] RemarkTable documentRemarks();
[[nodiscard]] RemarkTable lineRemarks();

// The editors. Each inserts, changes, shows or deletes the remark in its table's buffer, and writes at once.
void finAddRemarks();
void finAddRemarksDtl();

} // namespace qarvo
