#pragma once

#include "documents/movement/movement_line_form.h"
#include "platform/classes/lookup_drop.h"
#include "platform/records/items.h"
#include "windows/tool_line_window.h"

namespace qarvo {

/// The form of a line that moves one tool unit, in either direction. The line is stored, and the unit moves, as soon
/// as its number is accepted, so that nobody else can take it; from then on the form is left with OK, for as
/// long as that can succeed.
class ToolLineForm : public MovementLineForm {
protected:
    ToolLineForm(std::string procedure, ToolLineWindow& window, LineSourceRules rules);

    /// Asked when the line's unit or operation has changed. It gives its own reason for a no.
    [[nodiscard]] virtual bool agreesWithPlan() { return true; }
    /// Whether the picker offers only the planned units.
    [[nodiscard]] virtual bool usesPlan() const { return false; }
    [[nodiscard]] virtual Outcome mayLookUpTool() { return requireUnapproved(cannotBeChanged); }

    /// Empties the tool's fields. The stored line keeps its unit until another is accepted.
    void forgetTool();

    [[nodiscard]] Outcome setUp() override;
    [[nodiscard]] Outcome takeOk() override;

    static constexpr const char* cannotBeChanged = "It cannot be changed.";

    ToolLineWindow& window_;

private:
    [[nodiscard]] Outcome takeOperation() override;
    [[nodiscard]] Outcome takeOrderLine(const PSTransDtl& orderLine) override;
    [[nodiscard]] Outcome lookUpTool();
    [[nodiscard]] Outcome takeToolNumber();
    [[nodiscard]] bool takeOneUnit(const INItem& tool, const Decimal& available);
    [[nodiscard]] Outcome takeQuantity();
    void describe(const INItem& tool);
    void adopt(const INItem& tool);
    [[nodiscard]] Decimal availableQuantity() const;

    INItem tool_;
    LookupDrop units_;
};

} // namespace qarvo
