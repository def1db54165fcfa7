/*
 * Types and clicks through small forms to check that input reaches the right field in the right
 * order, even while a handler is busy or a window opens or closes. The test's thread plays the
 * user through a Typist, while the forms run as procedures on other threads. They share a Counter:
 * its semaphore holds a form up, and its list records what was handed in. A test therefore waits
 * for the procedure before it looks at the results.
 */
#include "desktop/typist.h"
#include "platform/classes/messages.h"
#include "platform/classes/window_manager.h"
#include "support/test_database.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <semaphore>

namespace qarvo {
namespace {

struct SlipWindow : Window {
    Entry<std::string> item{"&Item:", Picture::text(10)};
    Entry<int> quantity{"&Quantity:"};
    Tick urgent{"&Urgent"};
    Drop route{"&Route:"};
    Memo note{"No&te:"};
    Button another{"&Another"}, tally{"Ta&lly"}, ok{"&OK"}, cancel{"Cancel"};

    explicit SlipWindow(std::string title) : Window(std::move(title))
    {
        layout(Column{Form{item, quantity, urgent, route, note}, Row{another, tally, stretch, ok, cancel}});
        // The first text is the value that the field yields and the second is what the user sees,
        // so choosing "Van" hands in "V".
        route.setChoices({{"F", "Forklift"}, {"T", "Trolley"}, {"V", "Van"}});
    }
};

/// A form narrower than the refusal of a number.
class Tally : public WindowManager {
public:
    Tally() : WindowManager("Tally", window_) { setCancelButton(window_.cancel); }

private:
    struct TallyWindow : Window {
        Entry<Decimal> count{"&Count:", Picture::unsignedDecimal(4)};
        Button cancel{"Cancel"};
        TallyWindow() : Window("Tally") { layout(Column{Form{count}, Row{stretch, cancel}}); }
    } window_;
};

/// What the test shares with its slips' threads.
struct Counter {
    std::counting_semaphore<> slowItem{0};
    std::vector<std::string> handedIn;
};

/// A small form. The item "SLOW" keeps it busy until the test lets it go on, and "BAD" is refused.
class Slip : public WindowManager {
public:
    Slip(Counter& counter, std::string title) : WindowManager("Slip", window_), window_(std::move(title))
    {
        setDefaultButton(window_.ok);
        setCancelButton(window_.cancel);
        onAccepted(window_.item, [&] {
            if (window_.item.value() == "SLOW")
                (void)counter.slowItem.try_acquire_for(std::chrono::minutes(1));
            // The bar becomes a line break in the message, and the tags must appear as typed,
            // which shows that the text is not read as markup.
            return window_.item.value() == "BAD" ? refuse("No <b>such</b> item|Try again", MessageIcon::error)
                                                 : Outcome::proceed;
        });
        // The new form runs inside this handler, so the form behind goes no further until the new
        // one is closed.
        onAccepted(window_.another, [&] { Slip(counter, "Another slip").run(); });
        onAccepted(window_.tally, [] { Tally().run(); });
        // An entry reads item, quantity, urgent, route, note; an unticked box and an empty field
        // leave nothing between their commas, as in "NUT,3,,V,".
        onAccepted(window_.ok, [&] {
            counter.handedIn.push_back(window_.item.value() + "," + std::to_string(window_.quantity.value()) + "," +
                                       (window_.urgent.value() ? "urgent," : ",") + window_.route.value() + "," +
                                       window_.note.value());
            close(Response::completed);
        });
    }

private:
    SlipWindow window_;
};

class Keyboard : public DatabaseTest {
protected:
    Keyboard() { openSlip().wait(); }

    Typist& openSlip()
    {
        return typist.open([this] { Slip(counter, "Slip").run(); });
    }

    using Slips = std::vector<std::string>;
    // The counter is declared before the typist and so is destroyed after it, because the slips
    // use it by reference.
    Counter counter;
    Typist typist{database.as("clerk")};
};

TEST_F(Keyboard, TypingAheadOfASlowHandlerLosesNoKey)
{
    // The item's handler blocks at the first Tab, and the rest queues up. Once released, 129 loses
    // its last digit and becomes 12, Return moves on, the space ticks "Urgent", two steps down
    // reach "T", and Return in the note breaks the line.
    typist.typeAhead("SLOW<Tab>129<Backspace><Return> <Tab><Down><Down><Tab>two<Return>línes");
    typist.typeAhead("<Alt+A>NUT<Tab>3<Alt+R><F4>v<Return><Ctrl+Return>"); // into a window that is not yet open
    EXPECT_EQ(typist.value("Item"), "SLOW");
    counter.slowItem.release();
    typist.type("<Alt+O>");
    // The second slip was opened from the first and closed before it, so its entry comes first.
    EXPECT_EQ(counter.handedIn, (Slips{"NUT,3,,V,", "SLOW,12,urgent,T,two\nlínes"}));
}

TEST_F(Keyboard, AKeyThatReachesAWindowJustClosedGoesToTheOneBehind)
{
    const QPointer<QWidget> closing = typist.type("<Alt+A>").widget("Item");
    // No event loop runs from here on, so the window system is given no turn to move the keyboard.
    const auto press = [&](Qt::Key code, const QString& text) {
        ASSERT_TRUE(closing);
        QKeyEvent key(QEvent::KeyPress, code, {}, text);
        // The event has to look as if it came from the window system, since it is handed over
        // directly and not through the event loop.
        QSpontaneKeyEvent::setSpontaneous(&key);
        qApp->notify(closing, &key);
    };
    press(Qt::Key_Escape, {});
    // Only events posted to the desktop are delivered here, until the slip behind is in front. The
    // closed form's field still receives the next key, which must end up in that slip.
    while (typist.title() != "Slip")
        QCoreApplication::sendPostedEvents(&typist.host().desktop(), QEvent::User);
    press(Qt::Key_X, "X");
    EXPECT_EQ(typist.wait().value("Item"), "X");
}

TEST_F(Keyboard, AClickWaitsItsTurnBehindTheKeys)
{
    typist.typeAhead("SLOW<Tab>7").click(typist.widget("Note")).typeAhead("rush").click(typist.widget("OK"));
    counter.slowItem.release();
    typist.wait();
    EXPECT_EQ(counter.handedIn, Slips{"SLOW,7,,,rush"});
}

TEST_F(Keyboard, ARefusalKeepsItsFocusAndTheNextKeysReplaceTheEntry)
{
    typist.type("BAD<Tab>");
    EXPECT_EQ(typist.message(), "No <b>such</b> item\nTry again");
    EXPECT_EQ(typist.host().findChild<QMessageBox*>()->textFormat(), Qt::PlainText);
    typist.type("<Return>");
    EXPECT_EQ(typist.focus(), "Item");

    // The refused text is replaced and not extended: BAD takes the place of BAD, BOLT follows once
    // Escape has dismissed the message, and later 5 takes the place of "many".
    typist.type("BAD").click(typist.widget("OK")).wait().type("<Esc>BOLT<Tab>many<Tab>");
    EXPECT_EQ(typist.focus(), "Quantity");
    typist.type("5<Ctrl+Return>");
    EXPECT_EQ(counter.handedIn, Slips{"BOLT,5,,,"});
}

TEST_F(Keyboard, ARefusalLongerThanItsWindowIsWideIsShownWhole)
{
    typist.type("<Alt+L>many<Tab>");
    const QWidget* window = typist.widget("Count")->window();
    const QLabel* refusal = nullptr;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->text().startsWith("Enter a number"))
            refusal = label;
    ASSERT_TRUE(refusal);
    // The test proves something only if the text does not fit on one line of this window.
    ASSERT_GT(refusal->fontMetrics().horizontalAdvance(refusal->text()), window->width()) << "the case to show";
    const QRect room = refusal->contentsRect();
    EXPECT_TRUE(room.contains(refusal->fontMetrics().boundingRect(room, Qt::TextWordWrap, refusal->text())));
    // At an unlimited width the label needs a single line, so the difference is the height of the
    // added lines. With lines of 16 pixels, a refusal of three lines gives 48 - 16 = 32.
    const int moreLines = refusal->height() - refusal->heightForWidth(QWIDGETSIZE_MAX);
    EXPECT_GE(window->height(), window->sizeHint().height() + moreLines) << "the fields are not squeezed";

    const int height = window->height();
    typist.type("1<Tab><Shift+Tab>more<Tab>");
    EXPECT_EQ(window->height(), height) << "a window grows once for a long refusal, not at each";
}

TEST_F(Keyboard, EscapeCancelsWhateverIsBeingTyped)
{
    // Leaving by Escape must not run the handler of the item, which would refuse "BAD" with a
    // message.
    typist.type("<Alt+A>BAD<Esc>");
    EXPECT_EQ(typist.message(), "");
    EXPECT_EQ(typist.title(), "Slip");
    EXPECT_EQ(typist.focus(), "Item");
}

TEST_F(Keyboard, AFormBlocksOnlyItsOwnProcedure)
{
    // The button is fetched before the second slip opens, while the name still leads to the first
    // one.
    QWidget* okBehind = typist.widget("OK");
    typist.type("<Alt+A>half").click(okBehind).wait();
    EXPECT_EQ(typist.title(), "Another slip");

    const QWidget* halfFilled = typist.widget("Item");
    // This slip belongs to a procedure of its own, so the half-filled form does not hold it up.
    openSlip().type("SECOND");
    EXPECT_FALSE(halfFilled->isVisible()) << "it would cover the other list";
    typist.type("<Ctrl+Return>");
    EXPECT_EQ(counter.handedIn, Slips{"SECOND,0,,,"});
    EXPECT_EQ(typist.type(" done").value("Item"), "half done") << "what was typed outlives the trip";
}

TEST_F(Keyboard, TheHostAsksBeforeItDropsAnOpenForm)
{
    const auto closeAnswering = [this](QMessageBox::StandardButton answer) {
        // The answer is scheduled before the host closes, because close() does not return until
        // the question is answered; the timer fires while the message box is waiting.
        QTimer::singleShot(
            0, [answer] { static_cast<QMessageBox*>(QApplication::activeModalWidget())->button(answer)->click(); });
        return typist.host().close();
    };
    typist.type("<Alt+A>kept");
    EXPECT_FALSE(closeAnswering(QMessageBox::No));
    EXPECT_EQ(typist.wait().value("Item"), "kept");
    EXPECT_TRUE(closeAnswering(QMessageBox::Yes));
    // The procedures end on their own threads after the host has agreed to close, so the test
    // waits until no stage is left.
    EXPECT_TRUE(QTest::qWaitFor([this] { return typist.host().desktop().stages().empty(); }, 60'000));
    EXPECT_EQ(counter.handedIn, Slips{});
}

} // namespace
} // namespace qarvo
