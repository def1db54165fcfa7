#pragma once

#include "platform/classes/window_manager.h"

namespace qarvo {

/// Of the period that the user works in. False too if its status cannot be read.
[[nodiscard]] bool currentPeriodIsOpen();

/// Disables controls while the current period is not open.
class PeriodLock final : public WindowComponent {
public:
    enum class Decided { onEveryEvent, atOpening };

    PeriodLock(WindowManager& manager, Decided decided, Controls controls);

private:
    void open() override;
    void beforeInput(const Input& input) override;

    Decided decided_;
    Controls controls_;
};

} // namespace qarvo
