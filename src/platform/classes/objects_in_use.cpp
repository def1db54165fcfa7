/*
 * Holds the one set of object pointers that the process shares, with a plain error object to fall
 * back on.
 */
#include "platform/classes/objects_in_use.h"

#include "platform/classes/error_class.h"

namespace qarvo {

ErrorClass& ObjectsInUse::errors() const
{
    static ErrorClass plain;
    // Read once, so that the pointer tested is the one returned.
    ErrorClass* active = activeErrors;
    return active ? *active : plain;
}

ObjectsInUse& objectsInUse()
{
    static ObjectsInUse objects;
    return objects;
}

} // namespace qarvo
