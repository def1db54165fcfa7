#pragma once

#include "platform/runtime/picture.h"
#include "platform/runtime/scene.h"

#include <functional>

namespace qarvo {

/// Why a control is disabled, hidden or read-only. Lifting one reason never lifts another.
enum class Reason {
    rule,   ///< the window's definition and the form's own rules
    setUp,  ///< the company's set-up, or the kind of document, has no use for it
    rights, ///< the user's rights
    lock,   ///< the document's or the period's lock
    view,   ///< the window was opened only to look
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    void enable(bool enabled = true, Reason reason = Reason::rule) { disabled_.set(reason, !enabled); }
    void disable(Reason reason = Reason::rule) { enable(false, reason); }
    void show(bool shown = true, Reason reason = Reason::rule) { hidden_.set(reason, !shown); }
    void hide(Reason reason = Reason::rule) { show(false, reason); }
    void setReadOnly(bool readOnly = true, Reason reason = Reason::rule) { readOnly_.set(reason, readOnly); }
    /// Tab passes over a skipped control.
    void setSkipped(bool skipped = true) { skipped_ = skipped; }

    // These count the control's containers too. A tab that is not in front is still shown.
    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] virtual bool isShown() const;
    [[nodiscard]] bool isHiddenFor(Reason reason) const;
    [[nodiscard]] bool isReadOnly() const;
    [[nodiscard]] bool isEditable() const { return isShown() && isEnabled() && !isReadOnly(); }

    [[nodiscard]] ControlKind kind() const { return kind_; }
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    void setTip(std::string tip) { tip_ = std::move(tip); }
    /// What the control is called: its caption, unless it has been given a name because it has none.
    [[nodiscard]] virtual std::string name() const;
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] ControlId id() const { return id_; }

protected:
    Control(ControlKind kind, std::string caption) : kind_(kind), caption_(std::move(caption)) {}

    virtual void describe(ControlView& /*view*/) const {}

private:
    friend class Window;

    class Reasons {
    public:
        void set(Reason reason, bool holds) { bits_ = holds ? bits_ | bit(reason) : bits_ & ~bit(reason); }
        [[nodiscard]] bool has(Reason reason) const { return (bits_ & bit(reason)) != 0; }
        [[nodiscard]] bool any() const { return bits_ != 0; }

    private:
        static unsigned bit(Reason reason) { return 1U << static_cast<unsigned>(reason); }
        unsigned bits_ = 0;
    };

    ControlKind kind_;
    std::string caption_;
    std::string tip_;
    std::string name_;
    Reasons disabled_;
    Reasons hidden_;
    Reasons readOnly_;
    bool skipped_ = false;
    Control* container_ = nullptr;
    ControlId id_ = noControl;
};

using Controls = std::vector<std::reference_wrapper<Control>>;

void enable(const Controls& controls, bool enabled = true, Reason reason = Reason::rule);
void disable(const Controls& controls, Reason reason = Reason::rule);
void show(const Controls& controls, bool shown = true, Reason reason = Reason::rule);
void hide(const Controls& controls, Reason reason = Reason::rule);

/// A control with a value. Bound to a record's field, it has no value but that field's: there is nothing to copy
/// either way, and whatever the field holds when the procedure next waits is what the user sees.
class ValueControl : public Control {
public:
    void bind(Variable& variable) { variable_ = &variable; }
    [[nodiscard]] Variable& variable() const { return *variable_; }
    [[nodiscard]] bool isEmpty() const { return variable_->isEmpty(); }
    void clear() { variable_->clear(); }

    /// OK is refused while a required control that can be edited is empty.
    void setRequired(bool required = true) { required_ = required; }
    [[nodiscard]] bool isRequired() const { return required_; }

protected:
    ValueControl(ControlKind kind, std::string caption, ValueType type);
    void describe(ControlView& view) const override;

private:
    Variable own_;
    Variable* variable_ = &own_;
    bool required_ = false;
};

/// A value shown, and perhaps typed, through a picture.
class PictureControl : public ValueControl {
public:
    [[nodiscard]] Picture picture() const;
    void setPicture(Picture picture) { picture_ = picture; }
    /// The characters to make room for, where the picture's usual width won't do.
    void setWidth(int characters) { width_ = characters; }

protected:
    PictureControl(ControlKind kind, std::string prompt, Picture picture);
    void describe(ControlView& view) const override;

private:
    Picture picture_;
    int width_ = 0;
};

/// T is std::string, int, Decimal, Date or Time.
template <class T, ControlKind controlKind>
class TypedControl : public PictureControl {
public:
    explicit TypedControl(std::string prompt = {}, Picture picture = Picture::of(Value(T{}).type()))
        : PictureControl(controlKind, std::move(prompt), picture)
    {
    }

    [[nodiscard]] T value() const { return valueAs<T>(variable().get()); }
    void set(const T& value) { variable().set(value); }
};

/// A field with its prompt; hiding it hides both.
template <class T>
using Entry = TypedControl<T, ControlKind::entry>;
/// A value that is only shown, with or without a prompt.
template <class T>
using Display = TypedControl<T, ControlKind::display>;

/// A note of several lines.
class Memo : public TypedControl<std::string, ControlKind::memo> {
public:
    explicit Memo(std::string prompt = {}) : TypedControl(std::move(prompt), {.allowsLineBreaks = true}) {}
};

/// Stored as 1 or 0.
class Tick : public ValueControl {
public:
    explicit Tick(std::string caption) : ValueControl(ControlKind::tick, std::move(caption), ValueType::integer) {}

    [[nodiscard]] bool value() const { return !isEmpty(); }
    void set(bool ticked) { variable().set(ticked); }

private:
    void describe(ControlView& view) const override;
};

/// A choice from a short list. It shows the choice whose code is its value, and none if there is no such choice.
class Drop : public ValueControl {
public:
    struct Choice {
        std::string code;
        std::string text;
    };

    explicit Drop(std::string prompt = {}, int width = 20);

    [[nodiscard]] std::string value() const { return variable().get().asText(); }
    void set(std::string_view code) { variable().set(code); }
    /// What it shows; empty while no choice has its value.
    [[nodiscard]] std::string text() const;

    [[nodiscard]] const std::vector<Choice>& choices() const { return choices_; }
    void setChoices(std::vector<Choice> choices) { choices_ = std::move(choices); }
    [[nodiscard]] int currentIndex() const;

private:
    void describe(ControlView& view) const override;

    std::vector<Choice> choices_;
    int width_;
};

class Label : public Control {
public:
    explicit Label(std::string text = {}) : Control(ControlKind::label, std::move(text)) {}
    void standOut() { standsOut_ = true; }

private:
    void describe(ControlView& view) const override { view.standsOut = standsOut_; }

    bool standsOut_ = false;
};

class Image : public Control {
public:
    Image(Icon icon, std::string tip);

private:
    void describe(ControlView& view) const override { view.icon = icon_; }

    Icon icon_;
};

class Button : public Control {
public:
    explicit Button(std::string caption) : Control(ControlKind::button, std::move(caption)) {}
    /// A button that is only a picture.
    Button(Icon icon, std::string name, std::string tip);

private:
    void describe(ControlView& view) const override { view.icon = icon_; }

    Icon icon_ = Icon::none;
};

/// The button beside an entry that opens its picker; F4 in the entry presses it. It is hidden with its entry, but
/// enabled and disabled by itself. Tab stops on it only while the entry is out of reach.
class LookupButton : public Control {
public:
    explicit LookupButton(ValueControl& entry) : Control(ControlKind::lookup, {}), entry_(entry) {}

    [[nodiscard]] ValueControl& entry() const { return entry_; }
    [[nodiscard]] bool isShown() const override { return Control::isShown() && entry_.isShown(); }
    [[nodiscard]] std::string name() const override { return "Look up " + entry_.name(); }

private:
    void describe(ControlView& view) const override;

    ValueControl& entry_;
};

/// Shows what its list browse gives it.
class List : public Control {
public:
    explicit List(std::string name);

    void setContents(ListView contents) { contents_ = std::make_shared<ListView>(std::move(contents)); }

private:
    void describe(ControlView& view) const override { view.list = contents_; }

    std::shared_ptr<const ListView> contents_ = std::make_shared<ListView>();
};

} // namespace qarvo
