#pragma once

#include "platform/classes/ini_class.h"
#include "platform/runtime/scene.h"

namespace qarvo {

/// Replaces titles and captions by those in the section [Translations] of the settings file.
class TranslatorClass {
public:
    void init(const IniClass& settings) { translations_ = settings.section("Translations"); }
    void kill() { translations_.clear(); }

    void translate(WindowView& window) const
    {
        translate(window.title);
        for (ControlView& control : window.controls)
            translate(control.caption);
    }

private:
    void translate(std::string& text) const
    {
        if (const auto found = translations_.find(text); found != translations_.end())
            text = found->second;
    }

    IniClass::Section translations_;
};

} // namespace qarvo
