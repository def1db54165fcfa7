#include "refurbishing/refurbishing.h"

#include "screenshots/screenshots.h"

namespace qarvo {
namespace {

TEST_F(Screenshots, Refurbishing)
{
    Clerk supervisor = signIn("supervisor");
    Desk desk = supervisor.open(tToolsRefurbishing);
    shoot("refurbishing-list", desk);
    shoot("refurbishing-renumbering", desk.press("Change No"));
    shoot("refurbishing-form", desk.press("Cancel").key(Key::enter));
    shoot("refurbishing-unit-picker", desk.press("ADD").type("Tool ID", "SAW").lookUp("Tool No"));
    shoot("refurbishing-line-form", desk.openRow("Tool No", "003").type("Refurbish Tool Life", "60"));
}

} // namespace
} // namespace qarvo
