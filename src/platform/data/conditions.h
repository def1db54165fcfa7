#pragma once

#include "platform/data/field.h"
#include "platform/data/sql.h"

/// Conditions on a record's fields, for lists and fetches.
namespace qarvo {

[[nodiscard]] Sql is(const Field& field, Value value);
/// Both ends included. A range of one value is asked as an equality, after which an index can still give the order.
[[nodiscard]] Sql isBetween(const Field& field, Value low, Value high);
/// For a join: the two fields of the row are equal.
[[nodiscard]] Sql matches(const Field& field, const Field& other);

} // namespace qarvo
