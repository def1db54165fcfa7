#pragma once

#include "platform/runtime/layout.h"

namespace qarvo {

/// A line of a form with a key, its lookup button and the name of what the key stands for.
struct ReferenceControls {
    explicit ReferenceControls(std::string prompt = {}, Picture picture = Picture::text())
        : entry(std::move(prompt), picture)
    {
        name.setWidth(24);
    }

    Group line;
    Entry<std::string> entry;
    LookupButton lookup{entry};
    Display<std::string> name;

    [[nodiscard]] Item layout() { return line(Form{Row{entry, lookup, name, stretch}}); }
};

} // namespace qarvo
