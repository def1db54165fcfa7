/*
 * Describes eight kinds of document as plain data, so that one test can run over orders and
 * movements alike. Each record pairs the procedure that opens a kind's list with the number of one
 * demo document. A test signs a clerk in and calls formOf, which goes through listAt to select the
 * row and then opens it. The order flag decides which pair of tables a test queries to see what
 * was saved.
 */
#pragma once

#include "orders/materials/material_transfer_order.h"
#include "orders/tools/tool_transfer_order.h"
#include "returnorders/materials/material_return_order.h"
#include "returnorders/tools/tool_return_order.h"
#include "returns/materials/material_return.h"
#include "returns/tools/tool_return.h"
#include "support/window_test.h"
#include "transfers/materials/material_transfer.h"
#include "transfers/tools/tool_transfer.h"

namespace qarvo {

/// A kind of document, and one of the demo's that awaits the clerk's signature.
struct DemoKind {
    std::string name;
    void (*list)();
    std::string form;
    std::string extraFieldKind;
    std::string awaiting;
    bool isOrder;

    // Orders and movements live in separate tables. For transferOrders this gives DBA.PSTransHdr,
    // for transfers DBA.INTransHdr; lines() must branch the same way, or a test would join a
    // header to another family's lines.
    [[nodiscard]] std::string headers() const { return isOrder ? "DBA.PSTransHdr" : "DBA.INTransHdr"; }
    [[nodiscard]] std::string lines() const { return isOrder ? "DBA.PSTransDtl" : "DBA.INTransDtl"; }
};

inline const DemoKind transferOrders{
    "TransferOrders", tTransferOrder, "FTransferOrder", "Production Transfer Order", "PTO-03-0003", true};
inline const DemoKind returnOrders{"ReturnOrders", tReturnOrder, "FReturnOrder", "Production Return Order",
                                   "PRO-03-0003",  true};
inline const DemoKind toolOrders{
    "ToolOrders", tTransferOrderTools, "FTransferOrderTools", "Production Transfer Order Tools", "TTO-03-0003", true};
inline const DemoKind toolReturnOrders{
    "ToolReturnOrders", tReturnOrderTools, "FReturnOrderTools", "Production Return Order Tools", "TRO-03-0003", true};
inline const DemoKind transfers{
    "Transfers", tTransferMaterialtoProd, "FTransferMaterialtoProd", "Transfer Material to Production", "MTP-03-0002",
    false};
inline const DemoKind returns{
    "Returns", tReturnMaterialtoWH, "FReturnMaterialtoWH", "Return Material to Warehouse", "MRP-03-0002", false};
inline const DemoKind toolTransfers{"ToolTransfers", tTransferTools, "FTransferTool", "Transfer Tool to Production",
                                    "TTP-03-0002",   false};
inline const DemoKind toolReturns{"ToolReturns", tReturnTools, "FReturnTool", "Return Tools to Warehouse",
                                  "TRP-03-0002", false};

// Holds copies of the constants above, so it has to stay below them: they are initialised in the
// order in which they are defined here.
inline const std::vector<DemoKind> everyKind{transferOrders, returnOrders, toolOrders,    toolReturnOrders,
                                             transfers,      returns,      toolTransfers, toolReturns};

// GoogleTest finds this by argument-dependent lookup, so it must stay in DemoKind's namespace.
// Where the printed name becomes part of a test's name, it has to be unique and made of letters,
// digits or underscores.
inline void PrintTo(const DemoKind& kind, std::ostream* out) // NOLINT(readability-identifier-naming): GoogleTest's name
{
    *out << kind.name;
}

/// The kind's list, at one of its documents.
inline Desk listAt(Clerk& user, const DemoKind& kind, const std::string& number)
{
    return user.open(kind.list).selectRow("No", number);
}

/// That document's form, above the list.
inline Desk formOf(Clerk& user, const DemoKind& kind, const std::string& number)
{
    return listAt(user, kind, number).key(Key::enter);
}

} // namespace qarvo
