/*
 * Asks for a new document number and applies it through a function that the caller supplies. For
 * orders and movements that function calls DBA.Renumber with the section and the key of the header
 * in the thread's buffer. askForNewNumber knows nothing of documents, so other callers can pass
 * their own rule; the window closes only when that rule does not answer stop.
 */
#include "platform/siblings/renumbering.h"

#include "platform/classes/session.h"
#include "platform/classes/window_manager.h"
#include "platform/records/movements.h"
#include "platform/records/orders.h"
#include "platform/runtime/text.h"

namespace qarvo {
namespace {

struct RenumberingWindow : Window {
    Frame old{"Old"};
    Display<std::string> oldNumber{"TRNo", Picture::text(15)};
    Entry<std::string> newNumber{"Change with TRNo", Picture::text(15)};
    Button ok{"&OK"}, cancel{"Cancel"};

    RenumberingWindow() : Window("Change with TRNo")
    {
        layout(Column{old(Form{oldNumber}), Form{newNumber}, Row{stretch, ok, cancel}});
    }
};

/// The server decides, on the locked header, and says why if it refuses.
Outcome renumber(const DocumentHeader& header, std::string_view section, const std::string& number)
{
    const bool done = sql::run("call DBA.Renumber($1, $2, $3, $4)", {section, header.SiteID, header.Sys, number});
    return done ? Outcome::proceed : Outcome::stop;
}

void changeNumber(std::string procedure, const DocumentHeader& header, std::string_view section)
{
    // Capturing by reference is sound because the function is used only while askForNewNumber
    // runs, and header and section outlive that call.
    askForNewNumber(std::move(procedure), header.TrNo,
                    [&](const std::string& number) { return renumber(header, section, number); });
}

} // namespace

void askForNewNumber(std::string procedure, const std::string& oldNumber,
                     std::function<Outcome(const std::string& newNumber)> renumber)
{
    RenumberingWindow window;
    window.oldNumber.set(oldNumber);
    WindowManager manager(std::move(procedure), window);
    manager.setDefaultButton(window.ok);
    manager.setCancelButton(window.cancel);
    manager.onAccepted(window.ok, [&] {
        // Blanks around the number are cut off, so " A12 " is passed on as "A12". An entry of
        // blanks arrives as an empty string, and it is for `renumber` to judge it.
        if (renumber(std::string(trimmed(window.newNumber.value()))) == Outcome::stop)
            manager.focus(window.newNumber);
        else
            manager.close(Response::completed);
    });
    manager.run();
}

void changeTrNoPs()
{
    changeNumber("ChangeTrNo_PS", buffer<PSTransHdr>(), "PS");
}

void changeTransactionNo()
{
    changeNumber("ChangeTransactionNo", buffer<INTransHdr>(), "IN");
}

} // namespace qarvo
