#pragma once

#include "platform/runtime/window.h"
#include "windows/extra_fields_panel.h"
#include "windows/quantity_controls.h"
#include "windows/remarks_panel.h"

namespace qarvo {

/// One line of an order of any kind.
struct OrderLineWindow : Window {
    Sheet sheet;
    Tab general{"General"};

    Group planning; ///< hidden, but for the kind whose lines are tied to a production plan
    Entry<std::string> productionOrder{"Prod. Order No:"};
    LookupButton lookUpProductionOrder{productionOrder};
    Tick usePlan{"Use Item from planning"};
    Entry<int> operation{"Operation No:"};
    LookupButton lookUpOperation{operation};

    Entry<std::string> item{"Item ID:"};
    LookupButton lookUpItem{item};
    Button substitute{"Substitute"};
    Entry<std::string> location{"Location ID:"};
    Display<std::string> locationName{{}, Picture::text(50)};
    Memo description{"Description:"};
    Display<std::string> userDescription{{}, Picture::text(500)};
    QuantityControls quantities;
    Entry<std::string> note{"Remarks:"};

    ExtraFieldsPanel extra;
    RemarksPanel remarks{"Additional Remarks"};
    Button ok{"OK"}, cancel{"Cancel"};

    OrderLineWindow();
};

} // namespace qarvo
