/*
 * Turns a bit mask from the server into the state of a window's controls. The constructor fixes
 * the order of the names, which gives each name its bit, and the window then declares what follows
 * from lacking a right. admit() reads the first mask and decides on opening. After that,
 * beforeInput() reads it anew and apply() brings the controls into line.
 */
#include "common/rights.h"

#include "platform/access/access.h"
#include "platform/runtime/text.h"

namespace qarvo {

Rights::Rights(WindowManager& manager, std::string accessKeyList, std::string procedure)
    : procedure_(procedure.empty() ? std::string(manager.procedure()) : std::move(procedure)),
      accessKeyList_(std::move(accessKeyList)), names_(split(accessKeyList_, '|'))
{
    // The mask has 32 bits, so the list is padded or cut to 32 names. This also keeps the shift in
    // allows() below the width of the mask.
    constexpr std::size_t namesInAList = 32;
    names_.resize(namesInAList);
    accessKeyList_ = join(names_, "|");
    manager.addItem(*this);
}

bool Rights::allows(std::string_view right) const
{
    // A name's place in the list is its bit. With "Access|Save" and a mask of 2, "save" is allowed
    // and "Access" is not.
    for (std::size_t bit = 0; bit < names_.size(); ++bit)
        if (equalIgnoringCase(names_[bit], right))
            return (mask_ >> bit & 1U) != 0;
    return true;
}

bool Rights::isSupervisor()
{
    return dsCurrentLevel() == supervisorLevel;
}

void Rights::hides(std::string right, Controls controls)
{
    restrictions_.push_back({std::move(right), Effect::hide, std::move(controls)});
}

void Rights::disables(std::string right, Controls controls)
{
    restrictions_.push_back({std::move(right), Effect::disable, std::move(controls)});
}

void Rights::makesReadOnly(std::string right, Controls controls)
{
    restrictions_.push_back({std::move(right), Effect::readOnly, std::move(controls)});
}

void Rights::governs(std::string right, std::function<void(bool)> apply)
{
    otherEffects_.emplace_back(std::move(right), std::move(apply));
}

bool Rights::admit()
{
    const auto mask = dsAllowed(procedure_);
    mask_ = mask.value_or(0);
    // Without an answer the mask is 0, so a window that lists "Access" stays closed, but the
    // message about restricted access is not shown.
    if (mask && !allows("Access"))
        dsAccessMessage("AccessRestricted");
    return allows("Access");
}

void Rights::beforeInput(const Input& input)
{
    if (input.action == Input::Action::key && input.key == Key::registerAccess)
        static_cast<void>(dsSetAccess(procedure_, accessKeyList_));
    // While the server cannot be asked the last answer stands: nothing can be saved then, but the window can be left.
    mask_ = dsAllowed(procedure_).value_or(mask_);
    apply();
}

void Rights::restrict(const Restriction& restriction, bool restricted)
{
    for (Control& control : restriction.controls) {
        switch (restriction.effect) {
        case Effect::hide: control.show(!restricted, Reason::rights); break;
        case Effect::disable: control.enable(!restricted, Reason::rights); break;
        case Effect::readOnly: control.setReadOnly(restricted, Reason::rights); break;
        }
    }
}

void Rights::apply()
{
    // Two rights may govern one control, so all is given back before anything is taken.
    for (const Restriction& restriction : restrictions_)
        restrict(restriction, false);
    for (const Restriction& restriction : restrictions_)
        if (!allows(restriction.right))
            restrict(restriction, true);
    // These run whether the right is held or not, so an effect must be able to undo itself.
    for (const auto& [right, effect] : otherEffects_)
        effect(allows(right));
}

} // namespace qarvo
