/*
 * Names the shared controls that have no prompt and builds the parts that header forms have in
 * common. Placing them in the window is left to the derived classes' constructors.
 */
#include "windows/header_window.h"

namespace qarvo {

Item ExchangeRateTab::layout(const Item& periodLine)
{
    return tab(Column{
        commercial(Form{periodLine, Row{firstDay, lastDay, rateType, stretch}, standardRate, currencyRate}), stretch});
}

HeaderWindow::HeaderWindow()
{
    time.setName("Time");
    entityName.setName("Entity name");
    exchangeRate.rateType.setName("Rate type");
    ratePeriod.setWidth(6);
}

Item HeaderWindow::identification()
{
    return Form{Row{date, time, stretch}, type, Row{ratePeriod, lookUpRatePeriod, stretch}, number};
}

} // namespace qarvo
