#include "documents/order/order_line_form.h"
#include "returnorders/tools/tool_return_order.h"

namespace qarvo {
namespace {

class ToolReturnOrderLineForm final : public OrderLineForm {
public:
    ToolReturnOrderLineForm()
        : OrderLineForm({.procedure = "FReturnOrderToolsDtl",
                         .name = "Production Return Order Tools",
                         .accessKeyList = "Access|Extra Field 1|UnitID|SecondaryQty|Additional Remarks"
                                          "|Insert Remarks|Change Remarks|Delete Remarks"})
    {
        setUpForTools();
    }

private:
    /// This kind goes by the tool that the line had when it was opened, not by the one last accepted: on a new line the
    /// same tool again starts afresh, and a refusal empties the field.
    Outcome takeItem() override
    {
        const std::string atOpening = line_.storedValue(line_.ItemID).asText();
        if (line_.ItemID == atOpening)
            return Outcome::proceed;
        INItem tool;
        if (!tool.fetch(line_.ItemID) || !tool.isTool() || !suitsLineType(tool))
            return refuseItem(atOpening);
        line_.QT = 1;
        acceptItem(tool);
        return Outcome::proceed;
    }
};

} // namespace

void fReturnOrderToolsDtl(short, short, short, short, int)
{
    ToolReturnOrderLineForm().run();
}

} // namespace qarvo
