#pragma once

#include "platform/runtime/window.h"

namespace qarvo {

/// What the windows of a material line and of a tool line have in common.
struct MovementLineWindow : Window {
    using Window::Window;

    // A line comes from one of the two, and only that one is shown.
    Entry<int> operation{"Operation No:"};
    LookupButton lookUpOperation{operation};
    Entry<int> orderLine{"Order Line No:"};
    LookupButton lookUpOrderLine{orderLine};

    Memo description{"Description:"};
    Entry<std::string> remarks{"Remarks:"};
    Sheet sheet;
    Tab general{"General"};
    Button ok{"&OK"}, cancel{"&Cancel"};

protected:
    [[nodiscard]] Item sourceLayout()
    {
        return Form{Row{operation, lookUpOperation, stretch}, Row{orderLine, lookUpOrderLine, stretch}};
    }
};

} // namespace qarvo
