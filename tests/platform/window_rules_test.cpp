/*
 * Drives a small form through a scripted clerk to pin down what windows do about focus, refused
 * entries, messages, posted events, saving and cancelling. WindowRules::open fetches an order into
 * the shared buffer, lets the test arrange a NoteForm on it and runs the form; the test then works
 * the returned Desk and reads back focus, messages and the stored reference. Arrangements are made
 * before run(), so handlers and disabled controls are in place when the clerk starts. A few tests
 * open a window or thread of their own instead.
 */
#include "platform/classes/lookup_drop.h"
#include "platform/classes/messages.h"
#include "platform/classes/update_form.h"
#include "platform/records/locations.h"
#include "platform/records/orders.h"
#include "platform/siblings/pickers.h"
#include "support/window_test.h"

#include <gtest/gtest-spi.h>

namespace qarvo {
namespace {

// Date and Location stand on the first tab and Reference on the second, so a test can leave a
// field out of sight. The hidden button can still be pressed by the program, though not by the
// clerk.
struct NoteWindow : Window {
    Sheet sheet;
    Tab first{"&First"}, second{"Se&cond"};
    Entry<Date> date{"Date:"};
    Entry<std::string> location{"&Location:"};
    LookupButton lookUpLocation{location};
    Entry<std::string> reference{"Reference:"};
    Button hidden{"&Hidden"}, ok{"&OK"}, cancel{"Cancel"};

    NoteWindow() : Window("Note")
    {
        layout(Column{sheet({first(Form{date, Row{location, lookUpLocation}}), second(Form{reference})}),
                      Row{hidden, ok, cancel}});
        hidden.hide();
    }
};

/// A small form on a demo order, which a test arranges as it likes.
struct NoteForm final : UpdateForm {
    NoteForm() : UpdateForm("Note", window, buffer<PSTransHdr>())
    {
        // Only the date and the reference are bound to the order. Location has no field behind it,
        // so what is typed there does not reach the record.
        window.date.bind(order.Date1);
        window.reference.bind(order.TrManualRef);
        setButtons(window.ok, window.cancel);
        addLookup(window.lookUpLocation, buffer<INLocation>().LocationID,
                  [] { selectMfLocationTrf(LocationChoice::warehouse); });
    }

    Outcome takeOk() override { return onOk(); }
    // afterWrite runs only once the base has saved. When it returns false the whole save counts as
    // failed, which lets a test break a save after the order was written.
    bool save() override { return UpdateForm::save() && afterWrite(); }

    NoteWindow window;
    PSTransHdr& order = buffer<PSTransHdr>();
    std::function<Outcome()> onOk = [] { return Outcome::proceed; };
    std::function<bool()> afterWrite = [] { return true; };
};

class WindowRules : public WindowTest {
protected:
    // With times above 1 the forms follow one another, the first on PTO-03-0003 and later ones on
    // PRO-03-0003. The order is fetched before the call because the form binds to the buffer as it
    // stands.
    Desk open(
        std::function<void(NoteForm&)> arrange = [](NoteForm&) {}, Request request = Request::change, int times = 1)
    {
        // Captured by value, since the form goes on running after open() has returned and its
        // parameters are gone.
        return clerk.open([=] {
            for (int time = 0; time < times; ++time) {
                buffer<PSTransHdr>().fetchByNumber(time == 0 ? "PTO-03-0003" : "PRO-03-0003");
                call(request, [&] {
                    NoteForm form;
                    arrange(form);
                    form.run();
                });
            }
        });
    }

    Value storedReference() { return ask("select TrManualRef from DBA.PSTransHdr where TrNo = 'PTO-03-0003'"); }

    // Read while the fixture is being constructed, before a form can change the order.
    const Value originalReference = storedReference();
};

// The helpers report misuse as test failures of their own, so each one is caught here and matched
// by its text.
TEST_F(WindowRules, TheScriptedClerkFailsATestForWhatNoClerkCouldDoOrHasNotRead)
{
    Desk form = open([](NoteForm& note) {
        note.window.location.disable();
        note.onAccepted(note.window.date, [] { message("Unasked."); });
    });
    EXPECT_NONFATAL_FAILURE(form.press("Hidden"), "shows no \"Hidden\"");
    EXPECT_NONFATAL_FAILURE(form.type("Location", "WH1"), "\"Location\" is disabled");
    // Accepting the date raises a message that the test has not read. Asking for the focus next is
    // therefore the failure, not the typing.
    form.type("Date", "1-1-27");
    EXPECT_NONFATAL_FAILURE(form.focus(), "unexpected message");
    EXPECT_FALSE(form.hasMessage()) << "the clerk answers it and goes on";

    // The failure comes when the second clerk is destroyed at the closing brace, so the block must
    // lie inside the macro.
    EXPECT_NONFATAL_FAILURE(
        {
            Clerk other = signIn("viewer");
            other.open([] { message("Left."); });
        },
        "a message box was left unread");
}

TEST_F(WindowRules, AValueThatItsPictureCannotHoldIsRefusedInItsFieldEvenOnOk)
{
    Desk form = open();
    // February has no 31st, so the entry is refused although OK was the key that left the field.
    // Escape leaves the same field without such a check.
    form.type("Date", "31-02-2027", Key::ok);
    EXPECT_EQ(form.focus(), "Date");
    EXPECT_THAT(form.hint(), testing::HasSubstr("day-month-year"));

    form.type("Date", "nonsense", Key::escape);
    EXPECT_FALSE(form.isOpen()) << "cancelling needs no valid entry";
}

TEST_F(WindowRules, TabGoesOnFromWhatTheHandlerLeftAndARefusalKeepsTheFocus)
{
    Desk form = open([](NoteForm& note) {
        note.window.location.disable();
        note.window.lookUpLocation.disable();
        // Location is still disabled when Tab is pressed. The next field must be looked for after
        // this handler has run, or the focus would pass Location by.
        note.onAccepted(note.window.date, [&] { note.window.location.enable(); });
        note.onAccepted(note.window.location, [&] { return refuse("No.", MessageIcon::error); });
    });
    EXPECT_EQ(form.type("Date", "1-1-27").focus(), "Location");
    EXPECT_EQ(form.type("Location", "X").message().text, "No.");
    EXPECT_EQ(form.focus(), "Location");
}

// Both presses are posted while the date is being accepted, and then another window opens on top.
// They wait until that one closes: the hidden button then gets its event, while OK, disabled in
// the meantime, does not, so the form stays open.
TEST_F(WindowRules, APostedEventWaitsForItsOwnWindowAndReachesHiddenButNotDisabledControls)
{
    Desk form = open([](NoteForm& note) {
        note.onAccepted(note.window.date, [&] {
            note.press(note.window.hidden);
            note.press(note.window.ok);
            note.window.ok.disable();
            call(Request::select, selectMfProject);
        });
        note.onAccepted(note.window.hidden, [] { message("delivered"); });
    });
    EXPECT_FALSE(form.alt('h').hasMessage()) << "the user cannot reach what is hidden";
    EXPECT_EQ(form.type("Date", "1-1-27").title(), "Select Project");
    EXPECT_EQ(form.key(Key::escape).message().text, "delivered");
    EXPECT_EQ(form.title(), "Note");
}

TEST_F(WindowRules, LiftingOneReasonNeverLiftsAnotherAndADisabledCancelStopsEscape)
{
    // Cancel is disabled for one reason and enabled for another. The lock remains, and it holds
    // for Escape and for closing the window alike.
    Desk form = open([](NoteForm& note) {
        note.window.cancel.disable(Reason::lock);
        note.window.cancel.enable(true, Reason::rights);
    });
    form.key(Key::escape).send({.action = Input::Action::close});
    EXPECT_TRUE(form.isOpen());
}

TEST_F(WindowRules, AnAmpersandInAPromptTakesNoAcceleratorAway)
{
    // A doubled ampersand shows as one and claims no letter, so Alt+O still reaches the OK button
    // and closes the form.
    Desk form = open([](NoteForm& note) { note.window.date.setCaption("P&&O date:"); });
    EXPECT_EQ(form.focus(), "P&O date");
    EXPECT_FALSE(form.alt('o').isOpen());
}

TEST_F(WindowRules, RefreshFillsADropWhoseQueryHadFailed)
{
    // The clerk may not read the new table until the grant below. The first fill fails with a
    // message, and the refresh key has to run the query again.
    execute("create table DBA.Shifts as select 'DAY' as Code");
    Desk form = clerk.open([] {
        struct ShiftWindow : Window {
            Drop shift{"Shift:"};
            ShiftWindow() { layout(shift); }
        } window;
        WindowManager manager("Shifts", window);
        LookupDrop shifts(manager, window.shift, [] { return Sql{"select Code from DBA.Shifts"}; });
        manager.run();
    });
    EXPECT_EQ(form.message().caption, "File Error");
    execute("grant select on DBA.Shifts to public");
    EXPECT_THAT(form.key(Key::refresh).choices("Shift"), testing::ElementsAre("DAY"));
}

TEST_F(WindowRules, OkBringsUpARequiredFieldOnAnotherTab)
{
    Desk form = open([](NoteForm& note) { note.window.reference.setRequired(); });
    // Alt+F turns to the first tab, so Reference is out of sight when Alt+O presses OK. The focus
    // must turn the tab back, and nothing is saved.
    form.type("Reference", "").alt('f').alt('o');
    EXPECT_EQ(form.focus(), "Reference");
    EXPECT_EQ(storedReference(), originalReference);
}

TEST_F(WindowRules, AFailedCheckOrSaveKeepsTheWindowAndWhatWasTyped)
{
    Desk form = open([](NoteForm& note) {
        // The counters live in the lambdas and span the three presses of OK. The first press fails
        // in onOk, whose failed statement must stop the form although the lambda says proceed. The
        // second passes onOk and fails after the write, which must be undone. The third succeeds.
        note.onOk = [tries = 0]() mutable {
            static_cast<void>(sql::run(++tries == 1 ? "select 1 / 0" : "select 1"));
            return Outcome::proceed;
        };
        note.afterWrite = [tries = 0]() mutable { return ++tries > 1 || sql::run("select 1 / 0"); };
    });
    form.type("Reference", "kept");
    for (int failure = 0; failure < 2; ++failure) {
        EXPECT_EQ(form.press("OK").message().caption, "File Error");
        EXPECT_EQ(storedReference(), originalReference);
    }
    EXPECT_FALSE(form.press("OK").isOpen());
    EXPECT_EQ(storedReference(), "kept");
}

TEST_F(WindowRules, CancelAsksOnlyWhenSomethingWouldBeLost)
{
    Desk form = open();
    // Reading the question with message() does not agree to it, so the form and the typed text
    // remain. Only confirm() lets the change go.
    EXPECT_TRUE(form.type("Reference", "typed").key(Key::escape).message().asks);
    EXPECT_EQ(form.value("Reference"), "typed");
    form.press("Cancel").confirm();
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(storedReference(), originalReference);
}

TEST_F(WindowRules, TheLookupKeyOpensThePickerAtThePresentValue)
{
    Desk form = open();
    // The picker starts on WH2, the text just typed, so one step up and Enter bring back WH1.
    EXPECT_EQ(form.type("Location", "WH2", Key::lookup).selected("Location ID"), "WH2");
    EXPECT_EQ(form.key(Key::up).key(Key::enter).value("Location"), "WH1");
}

TEST_F(WindowRules, LookingChangesNothingAndOpensNoPicker)
{
    // The message would turn up on OK if viewing wrote anything, and the last check would fail on
    // it.
    Desk form = open([](NoteForm& note) { note.afterWrite = [] { return message("saved"), true; }; }, Request::view);
    EXPECT_FALSE(form.isEditable("Reference"));
    EXPECT_EQ(form.lookUp("Location").title(), "Note");
    EXPECT_FALSE(form.press("OK").isOpen());
}

TEST_F(WindowRules, TheHistoryKeyRepeatsWhatWasLastSaved)
{
    // The first form saves the reference and closes. The history key is then pressed in the second
    // form, which stands on another order.
    Desk form = open([](NoteForm&) {}, Request::change, 2);
    form.type("Reference", "again").press("OK");
    EXPECT_EQ(form.clickInto("Reference").key(Key::history).value("Reference"), "again");
}

TEST_F(WindowRules, AStartedThreadGetsItsOwnCopyOfTheGlobals)
{
    Desk first = clerk.open([] {
        host().app = "ONE";
        // The exchange is done before its message appears, so TWO is already set when the test
        // reads ONE there. The first thread waits at its own message meanwhile and must still find
        // ONE afterwards.
        start([] { message(std::exchange(host().app, "TWO")); });
        message("started");
        message(host().app);
    });
    EXPECT_EQ(clerk.lastStarted().message().text, "ONE");
    first.message();
    EXPECT_EQ(first.message().text, "ONE");
}

TEST_F(WindowRules, AFileThatCannotBeOpenedStopsTheProgram)
{
    Desk other = open();
    // The picker's table is gone when it opens. Besides the picker, the form that was already open
    // has to close as well.
    execute("alter table DBA.QZProjects rename to Elsewhere");
    Desk picker = clerk.open(selectMfProject);
    EXPECT_EQ(picker.message().caption, "File Error");
    EXPECT_FALSE(picker.isOpen());
    EXPECT_FALSE(other.isOpen());
}

} // namespace
} // namespace qarvo
