#pragma once

#include "common/globals.h"
#include "documents/movement/movement_form.h"
#include "transfers/operation_range.h"

namespace qarvo {

/// What the header forms of material and tool transfers share: the user types the from-location and may narrow the
/// production order's operations, and an approved line shows what has become of its goods.
class TransferForm : public MovementForm {
protected:
    static constexpr const char* locationIsFixed = "Cannot change From Location ID. This transaction has detail(s)";
    static constexpr const char* sameLocation = "Items cannot be transfered onto itself";

    using MovementForm::MovementForm;

    void dateAccepted() override;
    void enableKeyFields() override;
    [[nodiscard]] bool isComplete() const override;

    /// From the constructor. The button opens a list beside the form, and is enabled on the lines of an approved
    /// transfer whose planned material or tool is on a document (INT4) that meets the condition.
    void offerList(Button& button, Sql documents, ModuleGlobals::ListMode mode, std::function<void()> list);

    /// What tells the selected line's goods from others on those documents, besides the plan key.
    [[nodiscard]] virtual Sql isOfSelectedLine() const { return {}; }

    OperationRange operations_{*this, window_.operations, header_.OrderNo};

private:
    void productionOrderChanged() override { operations_.reset(); }
};

} // namespace qarvo
