/*
 * Opens a small update form on the order line held in the thread's buffer and saves only its extra
 * fields. The line is not read again, so the caller must have loaded the right one into the buffer
 * beforehand. Inserting is rejected when the form starts.
 */
#include "documents/order/extra_field_form.h"

#include "documents/extra_fields.h"
#include "platform/classes/objects_in_use.h"
#include "platform/classes/session.h"
#include "platform/classes/update_form.h"
#include "platform/records/orders.h"
#include "windows/extra_field_window.h"

namespace qarvo {
namespace {

class ExtraFieldForm final : public UpdateForm {
public:
    ExtraFieldForm(PSTransDtl& line, const std::string& kindName)
        : UpdateForm("fPS_EditExtraFields1", window_, line), line_(line),
          fields_(*this, window_.extra, line, {kindName})
    {
        fields_.refuseInactiveCodes();
        setButtons(window_.ok, window_.cancel);
    }

private:
    /// The line is taken as the caller left it, and is never inserted or deleted here.
    Outcome init() override
    {
        if (isInserting()) {
            objectsInUse().errors().throwError(ErrorNumber::insertNotAllowed);
            return Outcome::stop;
        }
        if (request() == Request::view)
            window_.setTitle("View Record");
        else if (request() == Request::change)
            window_.setTitle("Record will be Changed");
        return Outcome::proceed;
    }

    bool save() override
    {
        // Naming the five columns keeps other changes in the buffered line from being written. A
        // further extra field would have to be added here to be saved.
        return line_.writeOnly({line_.String1, line_.String2, line_.String3, line_.String4, line_.Numeric1});
    }

    ExtraFieldWindow window_;
    PSTransDtl& line_;
    ExtraFields fields_;
};

} // namespace

void fPS_EditExtraFields1(const std::string& kindName) // NOLINT(readability-identifier-naming): its exported name
{
    // The form works on the buffer itself, not on a copy, so the caller sees the edited values.
    ExtraFieldForm(buffer<PSTransDtl>(), kindName).run();
}

} // namespace qarvo
