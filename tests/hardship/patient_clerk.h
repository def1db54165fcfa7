#pragma once

#include "support/clerk.h"

namespace qarvo {

/// A control, and what is typed or chosen in it; for a list, a text in the row to select, or nothing to open the
/// selected one. "Ins", "Del", "F5" and "Esc" are the keys.
struct Step {
    std::string control;
    std::string text = {};
};

/// Is not put off when things go wrong: he reads every message, says Yes, and skips the steps that are not possible.
class PatientClerk {
public:
    explicit PatientClerk(Desk desk);

    void take(const std::vector<Step>& steps);
    [[nodiscard]] std::size_t openWindows() const { return desk_.scene().windows.size(); }

    std::string messages;

private:
    void take(const Step& step, const WindowView& window);
    void select(ControlId list, const Cells& rows, const std::string& text);
    void send(Input input);
    void readMessages();

    Desk desk_;
};

} // namespace qarvo
