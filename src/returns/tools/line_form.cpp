#include "documents/movement/tool_line_form.h"
#include "platform/classes/messages.h"
#include "returns/tools/tool_return.h"

namespace qarvo {
namespace {

/// Any unit may come back, from any operation. The server links it to the planned tool that it left as.
class ToolReturnLineForm final : public ToolLineForm {
public:
    explicit ToolReturnLineForm(ToolLineWindow& window)
        : ToolLineForm("FReturnToolsDtl", window, {allOperations, "Transfer Tools", "Return Tools"})
    {
        window.usePlan.hide(Reason::setUp);
    }

private:
    Outcome mayLookUpTool() override
    {
        if (!header_.isApproved())
            return ToolLineForm::mayLookUpTool();
        message(cannotBeChanged);
        return Outcome::stop;
    }
};

} // namespace

void fReturnToolsDtl()
{
    ToolLineWindow window("Update Return Tools Detail");
    ToolReturnLineForm(window).run();
}

} // namespace qarvo
