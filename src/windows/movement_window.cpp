/*
 * Turns the shared header controls into the form of a transfer or return. The constructor gives
 * the base's controls the captions of a transaction, hides what not every kind of movement has,
 * and then assembles sheet, lines and buttons.
 */
#include "windows/movement_window.h"

namespace qarvo {

// The operations have a group of their own inside the production group, so they can stay hidden
// while the production order shows.
Item MovementWindow::Operations::layout()
{
    first.setWidth(5);
    last.setWidth(5);
    return line(Form{Row{first, lookUpFirst, last, lookUpLast, stretch}});
}

MovementWindow::MovementWindow()
{
    type.setCaption("Transaction Type:");
    number.setCaption("Transaction No:");
    ratePeriod.setCaption("Exchange Rate ID:");
    hide({order.name, productionOrder.name, operations.line, issued, returned}, Reason::setUp);

    // The rate period's entry goes on the exchange-rate tab here, which is why the ID tab is not
    // built with identification().
    layout(Column{sheet({idTab(idFields()), exchangeRate.layout(Row{ratePeriod, lookUpRatePeriod, stretch}),
                         headerNoteTab(headerNote), footerNoteTab(footerNote), extra.layout(), approval.layout()}),
                  lines,
                  Row{insertLine, changeLine, deleteLine, issued, returned, stretch, approval.immediate, ok, cancel}});
}

Item MovementWindow::idFields()
{
    const Form route{Row{date, time, stretch},
                     type,
                     number,
                     order.layout(),
                     production(Form{productionOrder.layout(), operations.layout()}),
                     from.layout(),
                     to.layout()};
    const Form references{manualRef, otherRef, otherRef2, project.layout(), Row{entity, entityName, stretch}};
    return Row{Column{route, stretch}, Column{references, stretch}};
}

} // namespace qarvo
