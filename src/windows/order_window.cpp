/*
 * Arranges the header form of an order after hiding what only some kinds have. The left of the ID
 * tab takes the base's identification lines and the two locations, the right the references.
 */
#include "windows/order_window.h"

namespace qarvo {

OrderWindow::OrderWindow()
{
    from.name.setName("From name");
    to.name.setName("To name");
    kitName.setName("Kit name");
    kit.setWidth(14);
    hide({autoDownload, kit, kitName, deliveryTab}, Reason::setUp);

    const Form route{identification(), from.layout(), to.layout()};
    const Form references{manualRef, Row{otherRef, lookUpRequest, stretch}, autoDownload,
                          Row{kit, lookUpKit, kitName, stretch}, Row{entity, entityName, stretch}};
    const Form delivery{Row{deliveryMethod, lookUpDeliveryMethod, stretch}, expectedDelivery, expectedArrival};

    // The exchange-rate tab keeps its plain display of the period, because the period's entry is
    // already among the identification lines of the ID tab.
    layout(Column{
        sheet({idTab(Row{Column{route, stretch}, Column{references, stretch}}), exchangeRate.layout(),
               deliveryTab(Column{delivery, stretch}), headerNoteTab(headerNote), footerNoteTab(footerNote),
               extra.layout(), remarks.layout(), approval.layout()}),
        lines, Row{insertLine, changeLine, deleteLine, movements, writeOff, stretch, approval.immediate, ok, cancel}});
}

} // namespace qarvo
