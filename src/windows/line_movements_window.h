#pragma once

#include "platform/runtime/window.h"

namespace qarvo {

/// What has moved against one order line. Each quantity is given in the line's unit and in the inventory unit.
struct LineMovementsWindow : Window {
    struct Quantities {
        Display<Decimal> inLineUnit, inInventoryUnit;
        Display<std::string> lineUnit{"", Picture::text(5)}, inventoryUnit{"", Picture::text(5)};

        explicit Quantities(const std::string& prompt) : inLineUnit(prompt)
        {
            inInventoryUnit.setName(inLineUnit.name() + " in the inventory unit");
        }
        Item layout() { return Row{inLineUnit, lineUnit, inInventoryUnit, inventoryUnit, stretch}; }
    };

    Quantities ordered{"Order Qty:"}, moved{"Transferred/Returned Qty:"}, outstanding{"Outstanding Qty:"};
    List movements{"Movements"};
    Group writtenOff;
    Image writeOffMark{Icon::cross, "Written off"};
    Label writeOff{" Write Off"};
    Button exit{"Exit"};

    LineMovementsWindow() : Window("Transfer/Return Materials/Tools")
    {
        layout(Column{movements, Form{ordered.layout(), moved.layout(), outstanding.layout()},
                      Row{writtenOff(Row{writeOffMark, writeOff}), stretch, exit}});
    }
};

} // namespace qarvo
