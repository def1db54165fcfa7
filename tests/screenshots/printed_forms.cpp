/*
 * Pictures what is printed, page by page, and the window that renumbers an order.
 */
#include "support/printed_forms.h"

#include "orders/materials/material_transfer_order.h"
#include "screenshots/screenshots.h"

namespace qarvo {
namespace {

TEST_F(Screenshots, PrintedForms)
{
    for (const PrintedForm& form : printedForms)
        shoot(std::string("printed-") + form.name, form.print(clerk));
    // Run after the loop, so the forms printed there come from the data as it was before.
    execute(makeLongOrder);
    shoot("printed-long-order", longOrderForm.print(clerk));
}

TEST_F(Screenshots, Renumbering)
{
    Clerk supervisor = signIn("supervisor");
    Desk list = supervisor.open(tTransferOrder);
    shoot("renumbering", list.selectRow("No", "PTO-03-0003").press("Change No"));
}

} // namespace
} // namespace qarvo
