#include "returns/return_form.h"

namespace qarvo {

ReturnForm::ReturnForm(MovementFormKind kind, MovementWindow& window, short viewOnly)
    : MovementForm(std::move(kind), window, viewOnly)
{
    restEntityAfterOtherWindows();
    // Also when the location is the same as before: that is how the lines are opened again after a date without a rate.
    onAccepted(window.to.entry, [this] {
        showUnitPrices();
        resumeIfComplete();
    });
}

Outcome ReturnForm::setUp()
{
    const Outcome outcome = MovementForm::setUp();
    // The user's default type decides what the form shows at first, but he must choose the type himself.
    if (isInserting())
        window_.type.clear();
    return outcome;
}

void ReturnForm::enableKeyFields()
{
    MovementForm::enableKeyFields();
    window_.to.line.enable(hasType() && !keysAreFrozen() && !fulfilsOrder());
}

} // namespace qarvo
