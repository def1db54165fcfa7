#pragma once

#include "platform/runtime/layout.h"

#include <array>

namespace qarvo {

/// The controls of the extra fields. Their prompts come from the company's set-up.
struct ExtraFieldsPanel {
    struct Text {
        Group group;
        Entry<std::string> entry;
        LookupButton lookup{entry};
        Display<std::string> description;

        /// What a lock disables of this field.
        [[nodiscard]] Controls inputs() { return {entry, lookup}; }
    };

    Tab tab{"E&xtra Fields"};
    Group all;
    std::array<Text, 4> texts; ///< String1 to String4
    Entry<Decimal> number;
    Entry<Date> date; ///< only headers have one
    /// Not on the tab: an order's line form puts it beside OK.
    Button edit{"&Edit Extra Fields"};

    /// The tab, for the form's sheet.
    [[nodiscard]] Item layout() { return tab(fields()); }
    [[nodiscard]] Item fields();
    /// Every entry and lookup button, for a lock.
    [[nodiscard]] Controls inputs();
};

} // namespace qarvo
