/*
 * Compares a material transfer order with its plan on the server and turns the result into an
 * approval outcome. The immediate and list checks refuse any deviation, while the approval tab's
 * check lets one pass once the order's QtyException is set. The panel's controls are bound to the
 * same order fields that this check reads and that are later sent to the server. Logging therefore
 * belongs after the check, which may still clear the exception.
 */
#include "orders/materials/plan_checks.h"

#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/classes/window_manager.h"
#include "platform/records/orders.h"
#include "windows/approval_panel.h"

namespace qarvo {
namespace {

// With hasPlan false the other two are false as well, so an order without a plan has no deviation.
struct Comparison {
    bool hasPlan;
    bool hasUnplannedItems;
    bool exceedsQuantities;
};

// The cast is unchecked, so the functions here may only be given a header that really is a
// PSTransHdr.
PSTransHdr& orderOf(DocumentHeader& header)
{
    return static_cast<PSTransHdr&>(header);
}

Comparison compareWithRequest(PSTransHdr& order)
{
    // Both questions take the same three values, in the order of $1 to $3. The quantity function
    // answers 0 for an excess, hence the comparison with 0 rather than with 1.
    const Parameters key{order.SiteID, order.Sys, order.productionRequest()};
    return {.hasPlan = true,
            .hasUnplannedItems = sql::isTrue("select DBA.MF_ItemInPlanbyPDR($1, $2, $3) > 0", key).isYes(),
            .exceedsQuantities = sql::isTrue("select DBA.MF_QtyPTOAppException($1, $2, $3) = 0", key).isYes()};
}

Comparison compareWithProductionOrders(const PSTransHdr& order)
{
    const Parameters key{order.SiteID, order.Sys};
    // One line that names a production order is enough to make a plan. Without such a line
    // everything stays false and the two functions are not asked.
    if (!sql::exists("select from DBA.PSTransDtl where SiteID = $1 and Sys = $2 and OrderNo is not null", key).isYes())
        return {};
    return {.hasPlan = true,
            .hasUnplannedItems = sql::isTrue("select DBA.MF_ItemInPlanbyPDOPTO($1, $2) > 0", key).isYes(),
            .exceedsQuantities = sql::isTrue("select DBA.MF_PassPDOPTOQtyException($1, $2) = 0", key).isYes()};
}

/// Nothing if the server could not answer.
std::optional<Comparison> compareWithPlan(PSTransHdr& order)
{
    // Must exist before the queries run. A failed query is not a yes and would otherwise read as
    // "no deviation", letting the order through.
    const sql::Watch watch;
    const Comparison comparison =
        order.productionRequest().empty() ? compareWithProductionOrders(order) : compareWithRequest(order);
    return watch.failed() ? std::nullopt : std::optional(comparison);
}

// The strict check: QtyException is not consulted, so even an accepted deviation is refused here.
// An order without a plan passes.
Outcome keepsPlan(Signing& signing, const std::string& place)
{
    const std::optional<Comparison> plan = compareWithPlan(orderOf(signing.header));
    if (!plan)
        return Outcome::stop;
    if (!plan->hasUnplannedItems && !plan->exceedsQuantities)
        return Outcome::proceed;
    std::string text = "Cannot approve transaction from " + place + " section, Please approve on Approval Tab.";
    if (plan->hasUnplannedItems)
        text += "|One or more item(s) is not in planning item(s).";
    if (plan->exceedsQuantities)
        text += "|The Quantity of one or more item(s) has exceeding its planning quantity.";
    return refuse(text, MessageIcon::error);
}

// Puts the focus on the reason field before refusing, so signing.tab must be set; only the
// approval tab's check comes here.
Outcome askForReason(const Signing& signing, const Comparison& plan)
{
    std::string text = "Please insert Reasons of Qty Exception first.";
    if (plan.hasUnplannedItems)
        text.insert(0, "The quantity of one or more item(s) has exceeding its planning quantity.|");
    signing.tab->form.focus(signing.tab->panel.exceptionReason);
    return refuse(text, MessageIcon::error);
}

} // namespace

Outcome keepsPlanOrHasException(Signing& signing)
{
    PSTransHdr& order = orderOf(signing.header);
    const std::optional<Comparison> plan = compareWithPlan(order);
    if (!plan)
        return Outcome::stop;
    // With no plan there is nothing to deviate from. Clearing an earlier acceptance also makes
    // logQuantityException return without calling the server.
    if (!plan->hasPlan)
        order.QtyException = 0;

    const bool isAccepted = order.QtyException != 0;
    if (plan->hasUnplannedItems && !isAccepted)
        return refuse("Cannot Approve Transaction because one or more item(s) is not in planning item(s).",
                      MessageIcon::error);
    if (plan->exceedsQuantities && !isAccepted)
        return refuse("Cannot Approve Transaction because quantity of one or more item(s) has exceeding its planning "
                      "quantity.",
                      MessageIcon::error);
    // A reason is demanded only for excess quantities. With QtyException 1 and only unplanned
    // items the order proceeds without one; with an excess too, an empty reason stops it.
    if (plan->exceedsQuantities && order.QtyExceptReason.empty())
        return askForReason(signing, *plan);
    return Outcome::proceed;
}

Outcome keepsPlanForImmediateApproval(Signing& signing)
{
    return keepsPlan(signing, "Immediate Approve");
}

Outcome keepsPlanForList(Signing& signing)
{
    return keepsPlan(signing, "this");
}

void offerQuantityException(ApprovalPanel& panel, DocumentHeader& header)
{
    panel.acceptsException.bind(orderOf(header).QtyException);
    panel.exceptionReason.bind(orderOf(header).QtyExceptReason);
    panel.exception.show(true, Reason::setUp);
}

// Returns true when there is nothing to log, so false means that the server call failed. The
// choice of procedure follows compareWithPlan: by request if the order names one, else by
// production orders.
bool logQuantityException(DocumentHeader& header)
{
    PSTransHdr& order = orderOf(header);
    if (order.QtyException == 0)
        return true;
    if (order.productionRequest().empty())
        return sql::run("call DBA.MF_LoopPDOPTOException($1, $2, $3, $4)",
                        {order.SiteID, order.Sys, host().currentLogin, order.QtyExceptReason});
    return sql::run("call DBA.MF_ItemQtyPTOAppException($1, $2, $3, $4, $5)",
                    {order.SiteID, order.Sys, order.productionRequest(), host().currentLogin, order.QtyExceptReason});
}

} // namespace qarvo
