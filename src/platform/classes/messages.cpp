/*
 * Shows boxes through the thread's session: a message is handed to the database to wait for the
 * transaction's end, while a question waits at once for its answer.
 */
#include "platform/classes/messages.h"

#include "platform/classes/session.h"

namespace qarvo {

void message(std::string text, std::string caption, MessageIcon icon)
{
    // The lambda owns the box, as it may run after the caller has returned.
    Database::current().afterTransaction([box = Message{std::move(text), std::move(caption), icon}] {
        static_cast<void>(Session::current().awaitAnswer(box));
    });
}

void warn(std::string text, MessageIcon icon)
{
    message(std::move(text), "Warning", icon);
}

Outcome refuse(std::string text, MessageIcon icon)
{
    warn(std::move(text), icon);
    return Outcome::stop;
}

bool confirm(std::string caption, std::string question)
{
    // Must not be reached inside a transaction: the session asserts that none is open.
    return Session::current().awaitAnswer({std::move(question), std::move(caption), MessageIcon::question, true});
}

} // namespace qarvo
