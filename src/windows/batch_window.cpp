/*
 * Names fields whose prompts are blank or say too little, disables and hides what is not open at
 * the start, and arranges the window from the selection at the top down to the buttons.
 */
#include "windows/batch_window.h"

namespace qarvo {

BatchWindow::BatchWindow() : Window("Process Production Transfer Order")
{
    // The three upper bounds share the prompt "to", which cannot tell them apart, so each gets a
    // name of its own.
    lastWorkCentre.setName("Work Center to");
    lastDate.setName("Prod Order Date to");
    lastType.setName("Prod Order Type to");
    from.name.setName("From Location Name");
    to.name.setName("To Location Name");
    rate.setName("Rate");
    entityName.setWidth(25);
    disable({ratePeriod, site, entity, create});
    toggle.hide();
    advice.standOut();

    const Form wanted{date,
                      type,
                      Row{firstWorkCentre, lookUpFirstWorkCentre, lastWorkCentre, lookUpLastWorkCentre, stretch},
                      Row{firstDate, lastDate, stretch},
                      Row{firstType, lastType, stretch},
                      from.layout(),
                      to.layout()};
    const Form following{Row{ratePeriod, lookUpRatePeriod, rateType, stretch}, Row{currency, rate, stretch},
                         Row{site, siteName, stretch}, Row{entity, entityName, stretch}};
    // The group takes in both columns of the selection but neither the rounding tick nor the
    // process button, so acting on the group leaves those two alone.
    layout(Column{selection(Row{wanted, Column{following, stretch}}), Row{roundUp, stretch, process}, materials,
                  Row{marked, stretch, advice}, Row{markAll, unmarkAll, toggle, stretch, create, exit}});
}

} // namespace qarvo
