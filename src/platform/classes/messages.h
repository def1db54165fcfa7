#pragma once

#include "platform/classes/request.h"
#include "platform/runtime/scene.h"

namespace qarvo {

/// A box with an OK button; without caption and icon it is a plain one. Inside a transaction it waits for the end.
void message(std::string text, std::string caption = {}, MessageIcon icon = MessageIcon::none);

/// A box captioned "Warning".
void warn(std::string text, MessageIcon icon);

/// The same, for a handler that ends with it: `return refuse(texts::noLines, MessageIcon::exclamation);`
[[nodiscard]] Outcome refuse(std::string text, MessageIcon icon);

/// A question with Yes and No, No being the default.
[[nodiscard]] bool confirm(std::string caption, std::string question);

} // namespace qarvo
