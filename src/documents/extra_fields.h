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

    /// For takeOk(): stops, with the focus on it, at the first field that must have a value and has none.
    [[nodiscard]] Outcome requireValues();

    /// For the line form of an approved order, from setUp(): shows the button that edits the extra fields alone.
    void offerEditing();
};

} // namespace qarvo
