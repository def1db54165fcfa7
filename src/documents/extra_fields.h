#pragma once

#include "common/rights.h"
#include "documents/extra_field_set_up.h"
#include "windows/extra_fields_panel.h"

namespace qarvo {

/// The extra fields of a header or line form: binds the panel to the record, shows what is set up for the kind of
/// document, and looks up and checks the values. Locking is the form's business.
class ExtraFields final : public WindowComponent {
public:
    /// Each also applies the rights that govern the extra fields.
    ExtraFields(WindowManager& form, ExtraFieldsPanel& panel, DocumentHeader& header, ExtraFieldKind kind,
                Rights& rights);
    ExtraFields(WindowManager& form, ExtraFieldsPanel& panel, DocumentLine& line, ExtraFieldKind kind, Rights& rights);
    /// For a form without rights.
    ExtraFields(WindowManager& form, ExtraFieldsPanel& panel, DocumentLine& line, ExtraFieldKind kind);

    /// A code that has been retired is then cleared like an unknown one.
    void refuseInactiveCodes() { refusesInactiveCodes_ = true; }

    /// For takeOk(): stops, with the focus on it, at the first field that must have a value and has none.
    [[nodiscard]] Outcome requireValues();

private:
    ExtraFields(WindowManager& form, ExtraFieldsPanel& panel, const ExtraFieldTables& tables, ExtraFieldKind kind,
                ExtraTexts texts);

    void open() override;
    void afterEvents() override;
    void showText(std::size_t index, const ExtraFieldSetUp::Field& field);
    [[nodiscard]] bool isLookedUp(std::size_t index) const;
    [[nodiscard]] Outcome checkCode(std::size_t index);
    /// Shows the description of a text field's code, and answers the row of its value list.
    ValueList describe(std::size_t index);

    WindowManager& form_;
    ExtraFieldsPanel& panel_;
    const ExtraFieldTables& tables_;
    ExtraFieldKind kind_;
    ExtraTexts texts_;
    std::optional<ExtraFieldSetUp> setUp_;
    std::array<std::string, 4> describedCodes_;
    bool refusesInactiveCodes_ = false;
};

} // namespace qarvo
