#pragma once

#include "platform/runtime/layout.h"

namespace qarvo {

/// The quantities and dimensions of a line, as every line form of orders and materials shows them.
struct QuantityControls {
    Entry<Decimal> entered{"Qty:", Picture::unsignedDecimal(4)};
    Drop unit{"Unit ID:", 8};
    Entry<Decimal> inventory{"Inventory Qty:", Picture::unsignedDecimal(4)};
    Display<std::string> inventoryUnit{{}, Picture::text(5)};
    Group secondaryRow;
    Entry<Decimal> secondary{"Secondary Qty:", Picture::unsignedDecimal(4)};
    Display<std::string> secondaryUnit{{}, Picture::text(5)};

    Tab volumeTab{"Volume"};
    Entry<Decimal> length{"Length:", Picture::unsignedDecimal(4)};
    Entry<Decimal> width{"Width:", Picture::unsignedDecimal(4)};
    Entry<Decimal> height{"Height:", Picture::unsignedDecimal(4)};

    QuantityControls()
    {
        inventory.disable();
        inventoryUnit.setName("Inventory Unit");
        secondaryUnit.setName("Secondary Unit");
        volumeTab.hide();
    }

    void setPlaces(int places)
    {
        for (Entry<Decimal>* quantity : {&entered, &inventory, &secondary})
            quantity->setPicture(Picture::unsignedDecimal(places));
    }

    /// Three lines of a form.
    [[nodiscard]] Item layout()
    {
        return Form{Row{entered, unit, stretch}, Row{inventory, inventoryUnit, stretch},
                    secondaryRow(Form{Row{secondary, secondaryUnit, stretch}})};
    }
    /// A tab of a sheet.
    [[nodiscard]] Item volumeLayout() { return volumeTab(Column{Form{length, width, height}, stretch}); }
};

} // namespace qarvo
