/*
 * Builds SQL conditions from qualified field names, with values passed as numbered parameters.
 */
#include "platform/data/conditions.h"

namespace qarvo {

Sql is(const Field& field, Value value)
{
    return {field.qualifiedName() + " = $1", {std::move(value)}};
}

Sql isBetween(const Field& field, Value low, Value high)
{
    // From 5 to 5 gives "= $1" with one parameter; from 5 to 9 gives "between $1 and $2".
    if (low == high)
        return is(field, std::move(low));
    return {field.qualifiedName() + " between $1 and $2", {std::move(low), std::move(high)}};
}

Sql matches(const Field& field, const Field& other)
{
    return {field.qualifiedName() + " = " + other.qualifiedName()};
}

} // namespace qarvo
