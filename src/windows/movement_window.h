#pragma once

#include "windows/header_window.h"
#include "windows/reference_controls.h"

namespace qarvo {

/// The header form of a transfer or a return. It shows either the order or the production order, as the type says.
struct MovementWindow : HeaderWindow {
    /// Only transfers have one.
    struct Operations {
        Group line;
        Entry<int> first{"From Oper No:"};
        LookupButton lookUpFirst{first};
        Entry<int> last{"To Oper No:"};
        LookupButton lookUpLast{last};

        [[nodiscard]] Item layout();
    };

    ReferenceControls order;
    Group production;
    ReferenceControls productionOrder{"Production Order No:"};
    Operations operations;
    ReferenceControls from{"From Location ID:"};
    ReferenceControls to{"To Location ID:"};
    ReferenceControls project{"Project ID:"};
    Entry<std::string> otherRef2{"Other Ref. 2 :"};

    Button issued{"Issued"};
    Button returned{"Returned"};

    MovementWindow();

private:
    [[nodiscard]] Item idFields();
};

} // namespace qarvo
