/*
 * Declares two windows for refurbishing tools: a header form with its list of lines, and the form
 * of one line. Both arrange themselves when constructed and stand directly on Window, sharing
 * nothing with the header and line windows of orders and movements.
 */
#pragma once

#include "platform/runtime/window.h"

namespace qarvo {

// The header fields fill the only tab of the sheet, and the lines with their buttons stay in view
// below it.
struct RefurbishingWindow : Window {
    Sheet sheet;
    Tab general{"General"};
    Entry<Date> date{"Date/Time:"};
    Drop type{"Transaction Type:", 34};
    Entry<std::string> number{"Transaction No:"};
    Entry<std::string> manualRef{"Manual Ref.:"};
    Entry<std::string> otherRef{"Other Ref.:"};

    List lines{"Lines"};
    Button insertLine{"ADD"}, changeLine{"Edit"}, deleteLine{"Delete"};
    Button ok{"OK"}, cancel{"Cancel"};

    RefurbishingWindow()
    {
        layout(Column{sheet({general(Form{date, type, number, manualRef, otherRef})}), lines,
                      Row{insertLine, changeLine, deleteLine, stretch, ok, cancel}});
    }
};

// The user enters the tool, its number and the restored life. Description, tool life and remaining
// life are displays, there to be compared with the figure being entered.
struct RefurbishingLineWindow : Window {
    Sheet sheet;
    Tab general{"General"};
    Entry<std::string> tool{"Tool ID:"};
    LookupButton lookUpTool{tool};
    Display<std::string> description{{}, Picture::text(30)};
    Entry<std::string> unit{"Tool No:"};
    LookupButton lookUpUnit{unit};
    Display<Decimal> toolLife{"Tool Life:"};
    Display<Decimal> remainingLife{"Remaining Life:"};
    Entry<int> restoredLife{"Refurbish Tool Life:", Picture::integer(4)};
    Button ok{"OK"}, cancel{"Cancel"};

    RefurbishingLineWindow()
    {
        description.setName("Description");
        tool.setWidth(20);
        unit.setWidth(20);
        layout(Column{sheet({general(Form{Row{tool, lookUpTool, description}, Row{unit, lookUpUnit, stretch}, toolLife,
                                          remainingLife, restoredLife})}),
                      Row{stretch, ok, cancel}});
    }
};

} // namespace qarvo
