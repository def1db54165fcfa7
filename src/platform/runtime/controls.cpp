/*
 * Works out the state a control is really in and fills the ControlView it is shown from. Enabled,
 * shown and read-only are asked of the control and then up through its containers, so a change to
 * a container tells on its contents at the next question, with nothing copied down. PictureControl
 * and Drop let ValueControl describe its part first and then add their own.
 */
#include "platform/runtime/controls.h"

#include "platform/runtime/text.h"

namespace qarvo {

bool Control::isEnabled() const
{
    // One reason held anywhere on the way up is enough to disable; a null container_ ends the
    // climb.
    return !disabled_.any() && (!container_ || container_->isEnabled());
}

bool Control::isShown() const
{
    return !hidden_.any() && (!container_ || container_->isShown());
}

bool Control::isHiddenFor(Reason reason) const
{
    // Asks about one reason alone: a control hidden only for another reason gives false here.
    return hidden_.has(reason) || (container_ && container_->isHiddenFor(reason));
}

bool Control::isReadOnly() const
{
    return readOnly_.any() || (container_ && container_->isReadOnly());
}

std::string Control::name() const
{
    return name_.empty() ? plainCaption(caption_) : name_;
}

void enable(const Controls& controls, bool enabled, Reason reason)
{
    for (Control& control : controls)
        control.enable(enabled, reason);
}

void disable(const Controls& controls, Reason reason)
{
    enable(controls, false, reason);
}

void show(const Controls& controls, bool shown, Reason reason)
{
    for (Control& control : controls)
        control.show(shown, reason);
}

void hide(const Controls& controls, Reason reason)
{
    show(controls, false, reason);
}

ValueControl::ValueControl(ControlKind kind, std::string caption, ValueType type)
    : Control(kind, std::move(caption)), own_(type)
{
}

void ValueControl::describe(ControlView& view) const
{
    view.required = required_;
}

PictureControl::PictureControl(ControlKind kind, std::string prompt, Picture picture)
    : ValueControl(kind, std::move(prompt), picture.type), picture_(picture)
{
}

Picture PictureControl::picture() const
{
    Picture picture = picture_;
    const int fieldWidth = variable().width();
    // The field's width narrows the picture but never loosens it: over a field of 20, a picture of
    // 30 or of 0 (no limit) becomes 20, and one of 10 stays 10.
    if (fieldWidth > 0 && (picture.characters == 0 || picture.characters > fieldWidth))
        picture.characters = fieldWidth;
    return picture;
}

void PictureControl::describe(ControlView& view) const
{
    ValueControl::describe(view);
    const Picture shownAs = picture();
    view.text = shownAs.format(variable().get());
    view.width = width_ > 0 ? width_ : shownAs.usualWidth();
    view.maxLength = shownAs.characters;
    view.alignsRight = shownAs.isNumber();
}

void Tick::describe(ControlView& view) const
{
    view.checked = value();
}

Drop::Drop(std::string prompt, int width)
    : ValueControl(ControlKind::drop, std::move(prompt), ValueType::text), width_(width)
{
}

int Drop::currentIndex() const
{
    const std::string code = value();
    // If two choices share a code, the first one wins.
    for (std::size_t i = 0; i < choices_.size(); ++i)
        if (choices_[i].code == code)
            return static_cast<int>(i);
    return -1;
}

std::string Drop::text() const
{
    const int index = currentIndex();
    return index < 0 ? std::string() : choices_[static_cast<std::size_t>(index)].text;
}

void Drop::describe(ControlView& view) const
{
    ValueControl::describe(view);
    for (const Choice& choice : choices_)
        view.choices.push_back(choice.text);
    view.current = currentIndex();
    view.text = text();
    view.width = width_;
}

Image::Image(Icon icon, std::string tip) : Control(ControlKind::image, {}), icon_(icon)
{
    // The tip is copied into the name before it is moved away; the other way round the name would
    // come from a moved-from string.
    setName(tip);
    setTip(std::move(tip));
}

Button::Button(Icon icon, std::string name, std::string tip) : Control(ControlKind::button, {}), icon_(icon)
{
    setName(std::move(name));
    setTip(std::move(tip));
}

void LookupButton::describe(ControlView& view) const
{
    view.entry = entry_.id();
    view.icon = Icon::lookup;
    // Builds on view.name, so that must be filled in before this runs.
    view.tip = view.name + " (F4)";
}

List::List(std::string name) : Control(ControlKind::list, {})
{
    setName(std::move(name));
}

} // namespace qarvo
