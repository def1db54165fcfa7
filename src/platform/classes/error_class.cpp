/*
 * Shows failures to the user as messages, and keeps for each thread a stack of procedure names
 * whose top goes with the message of a refused action.
 */
#include "platform/classes/error_class.h"

#include "platform/classes/messages.h"
#include "platform/classes/session.h"

namespace qarvo {

ErrorStatusClass& threadErrorStatus()
{
    thread_local ErrorStatusClass status;
    return status;
}

void ErrorClass::setProcedureName(std::string name)
{
    std::vector<std::string>& procedures = threadErrorStatus().procedures;
    // Calls must pair up: a name is pushed and an empty one pops. Popping an empty stack does
    // nothing.
    if (!name.empty())
        procedures.push_back(std::move(name));
    else if (!procedures.empty())
        procedures.pop_back();
}

std::string ErrorClass::getProcedureName() const
{
    const std::vector<std::string>& procedures = threadErrorStatus().procedures;
    return procedures.empty() ? std::string() : procedures.back();
}

void ErrorClass::throwError(ErrorNumber number)
{
    switch (number) {
    case ErrorNumber::insertNotAllowed:
        message("Records cannot be added in this window.", getProcedureName(), MessageIcon::error);
        break;
    }
}

void ErrorClass::report(const SqlError& error)
{
    // An error with a plain lead is shown as that lead and the text joined, without title or icon.
    if (error.plainLead)
        return message(*error.plainLead + error.text);
    message(error.text, error.isWarning() ? "Warning" : "File Error", MessageIcon::error);
}

} // namespace qarvo
