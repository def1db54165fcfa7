#pragma once

#include "platform/data/record.h"
#include "platform/runtime/expression.h"

namespace qarvo {

/// Lets expressions see what the record holds now, under names like "INI26:Description".
inline void bindFields(BoundNames& names, const Record& record)
{
    for (std::size_t i = 0; i < record.fieldCount(); ++i)
        names.bind(record.prefix() + ':' + record.field(i).name(), record.field(i));
}

} // namespace qarvo
