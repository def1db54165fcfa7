#include "documents/order/tool_order_form.h"
#include "orders/tools/approval.h"
#include "orders/tools/tool_transfer_order.h"
#include "platform/classes/messages.h"

namespace qarvo {
namespace {

OrderFormKind kind()
{
    return {.procedure = "FTransferOrderTools",
            .title = "Production Transfer Order Tools",
            .codes = {Direction::toProduction, Goods::tools},
            .approval = toolTransferOrderApproval(),
            .lineForm = fTransferOrderToolsDtl,
            .movementsCaption = "&Transferred",
            .fromChoice = LocationChoice::both,
            .toChoice = LocationChoice::both};
}

bool deleteLinesOf(const PSTransHdr& order)
{
    const sql::PlainFailures failures("QZ_EditDeleteLog : ");
    return sql::run("delete from DBA.PSTransDtl where SiteID = $1 and Sys = $2", {order.SiteID, order.Sys});
}

class ToolTransferOrderForm final : public ToolOrderForm {
public:
    explicit ToolTransferOrderForm(OrderWindow& window) : ToolOrderForm(window, kind()) {}

private:
    [[nodiscard]] bool enforcesServerDate() const override { return serverDateSetting(); }

    void noteKit(const MF_ToolKit& kit) override
    {
        order_.String4 = kit.ToolKitID + " 0";
        order_.HeaderNote = kit.Description;
    }

    // The lock leaves the button of "Other Ref." alone, and the button answers for itself.
    void applyLock() override
    {
        ToolOrderForm::applyLock();
        window_.lookUpRequest.enable(true, Reason::lock);
    }

    Outcome lookUpRequest() override
    {
        if (isLocked() || !approvalIsComplete().isNo())
            return refuse("It cannot be changed", MessageIcon::exclamation);
        return ToolOrderForm::lookUpRequest();
    }

    // The lines would go with their header, but this kind reports a failure to delete them in its own words.
    bool deleteRecord() override { return stamp() && deleteLinesOf(order_) && order_.deleteRow(); }
};

} // namespace

void fTransferOrderTools()
{
    OrderWindow window;
    ToolTransferOrderForm(window).run();
}

} // namespace qarvo
