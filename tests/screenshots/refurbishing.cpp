/*
 * Pictures the refurbishing of tools, one window leading to the next on a single desk, and then a
 * removal that is refused.
 */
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

TEST_F(Screenshots, RefurbishingThatCannotBeTakenBack)
{
    // Must come before the removal below, which fails on the changed remaining life.
    execute("update DBA.MF_ToolDtl set Remain = 5 where (ToolID, ToolNo) = ('DRILL', '004')");
    Clerk supervisor = signIn("supervisor");
    Desk desk = supervisor.open(tToolsRefurbishing);
    desk.selectRow("No", "RF-03-0001").key(Key::remove).confirm();
    shoot("refurbishing-life-used", desk);
    // Drawing the box does not answer it. Reading it here does, and a clerk reports any box left
    // unread.
    EXPECT_EQ(desk.message().caption, "File Error");
}

} // namespace
} // namespace qarvo
