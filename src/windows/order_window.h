/*
 * Adds to the shared header controls what an order needs: two locations, a tool kit, delivery
 * details, numbered remarks and buttons for movements and write-off. The constructor hides the
 * parts that not every kind uses.
 */
#pragma once

#include "windows/header_window.h"
#include "windows/reference_controls.h"
#include "windows/remarks_panel.h"

namespace qarvo {

/// The header form of all orders. What only some kinds have starts hidden.
struct OrderWindow : HeaderWindow {

    ReferenceControls from{"From Location ID:"};
    ReferenceControls to{"To Location  ID:"};
    // Belongs to an entry of the base class, which is constructed before any member here.
    LookupButton lookUpRequest{otherRef};
    Tick autoDownload{"Auto download material from PR"};

    Entry<std::string> kit{"Tool Kit ID:"};
    LookupButton lookUpKit{kit};
    Display<std::string> kitName{{}, Picture::text(24)};

    Tab deliveryTab{"&Delivery"};
    Entry<std::string> deliveryMethod{"Delivery Method:"};
    LookupButton lookUpDeliveryMethod{deliveryMethod};
    Entry<Date> expectedDelivery{"Expected Delivery:"};
    Entry<Date> expectedArrival{"Expected Arrival:"};

    RemarksPanel remarks;

    Button movements{"&Transferred"};
    Button writeOff{"&Write Off"};

    OrderWindow();
};

} // namespace qarvo
