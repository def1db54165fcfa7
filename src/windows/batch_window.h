/*
 * Declares the controls of a window that works in two steps: the user fills in the selection and
 * processes it, then marks materials in the list and creates orders from them. The constructor
 * arranges the controls and sets their first state; what the buttons do is left to the form that
 * uses the window.
 */
#pragma once

#include "platform/runtime/window.h"
#include "windows/reference_controls.h"

namespace qarvo {

/// Creates transfer orders in a batch: the selection above, the materials that it finds below.
struct BatchWindow : Window {

    Group selection;
    Entry<Date> date{"Order Date:"};
    Drop type{"Order Type:", 30};
    Entry<std::string> firstWorkCentre{"Work Center:", Picture::text(10)}, lastWorkCentre{"to", Picture::text(10)};
    // Each lookup button is built from its entry, so the entry must be declared before it: members
    // are constructed in the order of declaration.
    LookupButton lookUpFirstWorkCentre{firstWorkCentre}, lookUpLastWorkCentre{lastWorkCentre};
    Entry<Date> firstDate{"Prod Order Date:"}, lastDate{"to"};
    Drop firstType{"Prod Order Type:", 8}, lastType{"to", 8};
    ReferenceControls from{"From Location ID:", Picture::text(10)}, to{"To Location ID:", Picture::text(10)};

    Entry<int> ratePeriod{"Exchange Rate ID:"};
    LookupButton lookUpRatePeriod{ratePeriod};
    Display<std::string> rateType{{}, Picture::text(5)};
    Display<std::string> currency{"Currency Rate:", Picture::text(5)};
    Display<Decimal> rate{{}, Picture::decimal(2)};
    // Both are entries, yet the constructor disables them, as it does the rate period.
    Entry<std::string> site{"Site ID:", Picture::text(10)}, entity{"Entity ID:", Picture::text(10)};
    Display<std::string> siteName{{}, Picture::text(25)}, entityName{{}, Picture::text(50)};

    Tick roundUp{"Round-Up Qty (in storage unit)"};
    Button process{"&Process"};

    List materials{"Materials"};
    Button toggle{"Mark"}; ///< hidden: the list's keys and double click press it
    Display<int> marked{"Total Selected:"};
    Label advice{"Double click to select or deselect each transaction"};
    Button markAll{"&Select All"}, unmarkAll{"&Deselect All"}, create{"&Create Trf Order"}, exit{"E&xit"};

    BatchWindow();
};

} // namespace qarvo
