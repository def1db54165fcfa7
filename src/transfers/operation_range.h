#pragma once

#include "platform/classes/window_manager.h"
#include "platform/data/field.h"
#include "windows/movement_window.h"

namespace qarvo {

/// The operations of a production order that a transfer's lines may name. The range is not stored: it lives in the
/// module's globals, for the line form and its picker.
class OperationRange {
public:
    OperationRange(WindowManager& form, MovementWindow::Operations& controls, const TextField& productionOrder);

    /// Takes all operations of the production order.
    void reset();
    [[nodiscard]] bool isSet() const { return !controls_.first.isEmpty() && !controls_.last.isEmpty(); }

private:
    void attend(Entry<int>& entry, LookupButton& lookup, int& accepted);

    WindowManager& form_;
    MovementWindow::Operations& controls_;
    const TextField& productionOrder_;
};

} // namespace qarvo
