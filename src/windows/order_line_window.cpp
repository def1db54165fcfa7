/*
 * Sets up the order line's controls and arranges them on a sheet of four tabs, with the closing
 * buttons below. The planning rows are laid out for every kind of order, though they start hidden.
 */
#include "windows/order_line_window.h"

namespace qarvo {

OrderLineWindow::OrderLineWindow()
{
    // The group covers the production order, its operation and the plan tick, so one call hides
    // them all and one can bring them back.
    planning.hide(Reason::setUp);
    substitute.hide();
    item.setRequired();
    locationName.setName("Location Name");
    locationName.setWidth(30);
    userDescription.setWidth(50);
    note.setWidth(50);

    const Form planningFields{Row{productionOrder, lookUpProductionOrder, usePlan, stretch},
                              Row{operation, lookUpOperation, stretch}};
    const Form fields{planning(planningFields),
                      Row{item, lookUpItem, substitute, stretch},
                      Row{location, locationName, stretch},
                      description,
                      userDescription,
                      quantities.layout(),
                      note};
    layout(Column{sheet({general(fields), quantities.volumeLayout(), extra.layout(), remarks.layout()}),
                  Row{extra.edit, stretch, ok, cancel}});
}

} // namespace qarvo
