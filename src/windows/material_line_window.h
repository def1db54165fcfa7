/*
 * Lays out the window of one material line. The general tab holds the source, item, quantities and
 * lots; volume and extra fields have tabs of their own. The source rows, description, remarks and
 * closing buttons come from the base class. The controls for transfers are laid out for returns as
 * well, and nothing here hides them.
 */
#pragma once

#include "windows/extra_fields_panel.h"
#include "windows/movement_line_window.h"
#include "windows/quantity_controls.h"

namespace qarvo {

/// A line of a material transfer or return.
struct MaterialLineWindow : MovementLineWindow {
    Entry<std::string> item{"Item ID:"};
    LookupButton lookUpItem{item};
    // Comes with its volume tab hidden and its inventory entry disabled.
    QuantityControls quantity;
    Label allowsMinus{"( Allow Minus )"};
    Frame lotFrame;
    List lots{"Lots"};
    Button addLot{"ADD"}, editLot{"Edit"}, deleteLot{"Delete"};
    ExtraFieldsPanel extra;

    // Only a transfer has these.
    Tick usePlan{"Use Item from planning"};
    // Holds the estimate, outstanding and stock rows, so that they can be shown or hidden
    // together.
    Group figures;
    Display<Decimal> estimate{"Quantity Estimate :"};
    Display<Decimal> outstanding{"Outstanding Order Qty:"};
    Display<Decimal> stockOnHand{"Stock on Hand:"};
    Display<std::string> estimateUnit{{}, Picture::text(5)}, stockUnit{{}, Picture::text(5)};

    MaterialLineWindow() : MovementLineWindow("Update Location Transfer Detail")
    {
        quantity.entered.setCaption("Quantity:");
        // Goes through pointers, since a list of the entries themselves would hold copies. The
        // dimensions get two places instead of four, and a later setPlaces leaves that alone, as
        // it changes only the quantities.
        for (Entry<Decimal>* dimension : {&quantity.length, &quantity.width, &quantity.height})
            dimension->setPicture(Picture::unsignedDecimal(2));
        allowsMinus.standOut();
        layout(Column{
            sheet({general(Column{Form{sourceLayout(), usePlan, Row{item, lookUpItem}, description,
                                       figures(Form{Row{estimate, estimateUnit, stretch}, Row{outstanding, stretch},
                                                    Row{stockOnHand, stockUnit, stretch}}),
                                       quantity.layout(), remarks},
                                  lotFrame(Row{lots, Column{addLot, editLot, deleteLot, stretch}})}),
                   quantity.volumeLayout(), extra.layout()}),
            Row{allowsMinus, stretch, ok, cancel}});
    }
};

} // namespace qarvo
