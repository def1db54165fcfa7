#pragma once

#include "documents/movement/movement_form.h"

namespace qarvo {

/// What the header forms of material and tool returns share: the user types the to-location, and nothing is stored
/// without a standard rate.
class ReturnForm : public MovementForm {
protected:
    static constexpr const char* locationIsFixed = "Cannot change To Location ID. This transaction has detail(s)";
    static constexpr const char* sameLocation = "Items cannot be transfered into itself";

    ReturnForm(MovementFormKind kind, MovementWindow& window, short viewOnly);

private:
    [[nodiscard]] Outcome setUp() override;
    void enableKeyFields() override;
    [[nodiscard]] bool isComplete() const override { return MovementForm::isComplete() && ratePeriod_.hasRate(); }
};

} // namespace qarvo
