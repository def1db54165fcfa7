/*
 * Passes the init and kill of a module on to one listener shared by the whole process; until a
 * listener is set, both do nothing.
 */
#include "platform/siblings/sibling_module.h"

namespace qarvo {
namespace {

SiblingModule::Listener hostListener;

} // namespace

void SiblingModule::init(ErrorClass* errors, IniClass* settings) const
{
    if (hostListener)
        hostListener(name, Operation::init, errors, settings);
}

void SiblingModule::kill() const
{
    if (hostListener)
        hostListener(name, Operation::kill, nullptr, nullptr);
}

void SiblingModule::setListener(Listener listener)
{
    // An empty listener turns the notices off again.
    hostListener = std::move(listener);
}

} // namespace qarvo
