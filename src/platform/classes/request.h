#pragma once

namespace qarvo {

/// What a caller asks of a window procedure.
enum class Request { none = 0, insert = 1, change = 2, remove = 3, select = 4, view = 6 };

enum class Response { none = 0, completed = 1, cancelled = 2 };

/// What a handler answers: go on, or the event has been refused and ends here.
enum class Outcome { proceed, stop };

} // namespace qarvo
