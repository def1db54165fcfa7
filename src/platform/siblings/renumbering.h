#pragma once

#include "platform/classes/request.h"

#include <functional>
#include <string>

/// Windows that give a document another number.
namespace qarvo {

/// Shows the old number and asks for the new one, which OK hands to `renumber`. If that stops, the window stays open
/// with the focus on what was typed.
void askForNewNumber(std::string procedure, const std::string& oldNumber,
                     std::function<Outcome(const std::string& newNumber)> renumber);

/// For the order in the thread's buffer.
void changeTrNoPs();
/// For the movement in the thread's buffer.
void changeTransactionNo();

} // namespace qarvo
