/*
 * Builds one grouped row for each text, with number and date after them, and gathers the controls
 * that a lock has to disable.
 */
#include "windows/extra_fields_panel.h"

namespace qarvo {

Item ExtraFieldsPanel::fields()
{
    Form lines{};
    for (Text& text : texts) {
        text.entry.setWidth(24);
        text.description.setWidth(40);
        lines.children.push_back(text.group(Form{Row{text.entry, text.lookup, text.description, stretch}}));
    }
    lines.children.insert(lines.children.end(), {number, date});
    return all(lines);
}

Controls ExtraFieldsPanel::inputs()
{
    Controls controls{number, date};
    // Takes the entry and its lookup button; the description only displays.
    for (Text& text : texts)
        controls.insert(controls.end(), {text.entry, text.lookup});
    return controls;
}

} // namespace qarvo
