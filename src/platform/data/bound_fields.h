#pragma once

#include "platform/data/record.h"
#include "platform/runtime/expression.h"

namespace qarvo {

/// Lets expressions see what the field holds now, under a name like "INI26:Description".
inline void bindField(BoundNames& names, const Field& field)
{
    names.bind(field.record().prefix() + ':' + field.name(), field);
}

inline void bindFields(BoundNames& names, const Record& record)
{
    for (std::size_t i = 0; i < record.fieldCount(); ++i)
        bindField(names, record.field(i));
}

} // namespace qarvo
