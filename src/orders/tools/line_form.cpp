/*
 * Runs the line form of a tool order on top of the general order line form, replacing only the
 * item picker and the check of an entered item.
 */
#include "documents/order/order_line_form.h"
#include "orders/tools/tool_transfer_order.h"
#include "platform/siblings/pickers.h"

namespace qarvo {
namespace {

class ToolOrderLineForm final : public OrderLineForm {
public:
    ToolOrderLineForm()
        : OrderLineForm({.procedure = "FTransferOrderToolsDtl",
                         .name = "Production Transfer Order Tools",
                         .accessKeyList = "Access|Extra Field|UnitID|SecondaryQty|Additional Remarks"
                                          "|Insert Remarks|Change Remarks|Delete Remarks",
                         .duplicateNotice = "Possible duplicate tools in this document."})
    {
        window_.item.setCaption("Tool ID:");
        setUpForTools();
    }

private:
    void pickItem() override { selectMfInItemTransfrTool(); }

    Outcome takeItem() override
    {
        // An unchanged ID leaves the line alone, including its quantity.
        if (line_.ItemID == item_.ItemID)
            return Outcome::proceed;
        INItem tool;
        // The ID is looked up in a local record, so item_ still holds the earlier ID to hand to
        // refuseItem if the new one is unknown or no tool.
        if (!tool.fetch(line_.ItemID) || !tool.isTool())
            return refuseItem(item_.ItemID);
        line_.QT = 1;
        acceptItem(tool);
        showUserDescription();
        return Outcome::proceed;
    }
};

} // namespace

void fTransferOrderToolsDtl(short, short, short, short, int)
{
    ToolOrderLineForm().run();
}

} // namespace qarvo
