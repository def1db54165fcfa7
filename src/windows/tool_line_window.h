/*
 * Lays out the window of one tool line on a single tab, using the source rows, description and
 * closing buttons of the base class.
 */
#pragma once

#include "windows/movement_line_window.h"

namespace qarvo {

/// A line of a tool transfer or return.
struct ToolLineWindow : MovementLineWindow {
    Tick usePlan{"Use item from planning"}; ///< only on a transfer
    Entry<std::string> toolNumber{"Tool No :"};
    LookupButton lookUpTool{toolNumber};
    // Only displayed: the user identifies the tool by the number above.
    Display<std::string> tool{"Tool ID :"};
    Entry<Decimal> quantity{"Quantity:", Picture::unsignedDecimal(4)};
    Drop unit{"Unit ID:", 8};
    // Starts without text, and stands at the left of the closing buttons.
    Label action;

    explicit ToolLineWindow(std::string title) : MovementLineWindow(std::move(title))
    {
        toolNumber.setWidth(20);
        layout(Column{sheet({general(Form{sourceLayout(), usePlan, Row{toolNumber, lookUpTool, stretch}, tool,
                                          description, Row{quantity, unit, stretch}, remarks})}),
                      Row{action, stretch, ok, cancel}});
    }
};

} // namespace qarvo
