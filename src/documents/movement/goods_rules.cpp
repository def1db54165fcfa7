/*
 * Supplies the two rule sets, one for materials and one for tools, that a form calls through
 * without asking which goods it handles. Copying an order's lines is left to a server procedure,
 * which is given the movement's SiteID, Sys and InvoiceNo.
 */
#include "documents/movement/goods_rules.h"

#include "pickers/order_pickers.h"

namespace qarvo {
namespace {

bool copyMaterialOrder(const INTransHdr& movement)
{
    return sql::run("call DBA.MF_CopyPTO2MT($1, $2, $3)", {movement.SiteID, movement.Sys, movement.InvoiceNo});
}

bool copyToolOrder(const INTransHdr& movement)
{
    return sql::run("call DBA.MF_CopyPTOT2TT($1, $2, $3)", {movement.SiteID, movement.Sys, movement.InvoiceNo});
}

} // namespace

// The lambdas must capture nothing, or they would not convert to the plain function pointers of
// GoodsRules.
const GoodsRules materialRules{
    .mayMoveFor = [](const MF_OrderHdr& order) { return order.isRunning() && !order.isVoid(); },
    .orderPicker = selectTransferOrder,
    .copyOrderLines = copyMaterialOrder,
    .lockedByApproval = [](MovementWindow& window) { return Controls{window.otherRef2}; },
};

// Tools ask for an approved order, materials for a running one.
const GoodsRules toolRules{
    .mayMoveFor = [](const MF_OrderHdr& order) { return order.isApproved() && !order.isClosed(); },
    .orderPicker = selectTransferOrderTools,
    .copyOrderLines = copyToolOrder,
    .lockedByApproval =
        [](MovementWindow& window) {
            return Controls{window.productionOrder.line, window.project.line};
        },
};

std::vector<ListColumn> toolColumns(const INTransDtl& line)
{
    return {{"Tool No", line.String1, {}, 10},
            {"Tool ID", line.ItemID, {}, 16},
            {"Description", line.Description, {}, 30},
            {"Qty", line.QT},
            {"Unit", line.UnitID}};
}

} // namespace qarvo
