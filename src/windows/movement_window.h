#pragma once

#include "windows/header_window.h"

namespace qarvo {

/// The header form of a transfer or a return. It shows either the order or the production order, as the type says.
struct MovementWindow : HeaderWindow {
    /// A line of the form with a key, its lookup button and the name of what the key stands for.
    struct Reference {
        explicit Reference(std::string prompt);

        Group line;
        Entry<std::string> entry;
        LookupButton lookup{entry};
        Display<std::string> name{{}, Picture::text(50)};

        [[nodiscard]] Item layout();
    };

    /// Only transfers have one.
    struct Operations {
        Group line;
        Entry<int> first{"From Oper No:"};
        LookupButton lookUpFirst{first};
        Entry<int> last{"To Oper No:"};
        LookupButton lookUpLast{last};

        [[nodiscard]] Item layout();
    };

    Reference order{{}};
    Group production;
    Reference productionOrder{"Production Order No:"};
    Operations operations;
    Reference from{"From Location ID:"};
    Reference to{"To Location ID:"};
    Reference project{"Project ID:"};
    Entry<std::string> otherRef2{"Other Ref. 2 :"};

    Button issued{"Issued"};
    Button returned{"Returned"};

    MovementWindow();

private:
    [[nodiscard]] Item idFields();
};

} // namespace qarvo
