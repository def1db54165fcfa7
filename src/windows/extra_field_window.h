/*
 * Shows the extra fields in a window of their own, with OK and Cancel.
 */
#pragma once

#include "platform/runtime/window.h"
#include "windows/extra_fields_panel.h"

namespace qarvo {

struct ExtraFieldWindow : Window {
    ExtraFieldsPanel extra;
    Button ok{"&OK"}, cancel{"Cancel"};

    ExtraFieldWindow() : Window("Edit Detail Extra Fields")
    {
        // Starts at 1, so the first text keeps the picture it has.
        for (std::size_t i = 1; i < extra.texts.size(); ++i)
            extra.texts[i].entry.setPicture(Picture::text(79));
        layout(Column{extra.fields(), stretch, Row{stretch, ok, cancel}});
    }
};

} // namespace qarvo
