/*
 * Describes the demo company's eight kinds of document as constant tables, so that a test can take
 * a kind as data instead of naming its windows itself. What orders and movements share sits in one
 * base, and everyKind copies just that part of each entry, so it must follow the entries it
 * copies. Movements lean on orders: each names the number that approved() gives for the order kind
 * it fulfils. Two helpers lead a clerk from a kind to its list, and from there to one document's
 * form.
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

/// A kind of document, as the demo company's clerk knows it.
struct DemoKind {
    std::string name;
    void (*list)();
    std::string listProcedure;
    std::string formProcedure;
    std::string extraFieldKind;
    std::string unapproved; ///< has lines, and awaits the clerk's signature
    // Picks the pair of tables below, so a wrong value sends a test to the other family's
    // documents.
    bool isOrder;

    // Names a database table, unlike Desk::headers(), which reads the captions of a list's
    // columns.
    [[nodiscard]] std::string headers() const { return isOrder ? "DBA.PSTransHdr" : "DBA.INTransHdr"; }
    [[nodiscard]] std::string lines() const { return isOrder ? "DBA.PSTransDtl" : "DBA.INTransDtl"; }
};

// The entries are filled by position, with the base in inner braces first. Most fields are
// strings, so two that change places still compile; keep the order here and in the tables the
// same.
struct DemoOrders : DemoKind {
    void (*form)();
    void (*lineForm)(short, short, short, short, int);
    std::string type;
    // What a new order may be for.
    std::string from;
    std::string to;
    std::string item;

    // For "PTO" this gives PTO-03-0001, the order that materialTransfers draws on.
    [[nodiscard]] std::string approved() const { return type + "-03-0001"; }
    [[nodiscard]] std::string voided() const { return type + "-03-0004"; }
};

/// Its unapproved movement is made for a production order.
struct DemoMovements : DemoKind {
    void (*form)(short viewOnly);
    // For materialTransfers "MT" becomes "MTP", which is how its unapproved MTP-03-0002 begins.
    std::string code; ///< of its type against an order; with "P", of that for a production order
    std::string orderType;
    std::string productionType;
    std::string orderEntry;
    std::string order; ///< approved, and nothing of it has moved
    std::string productionOrder;
    std::string storeEntry;
    std::string store;
    std::string floorEntry;
    std::string floor;
};

// clang-format off
inline const DemoOrders transferOrders{
    {"TransferOrders", tTransferOrder, "TTransferOrder", "FTransferOrder",
     "Production Transfer Order", "PTO-03-0003", true},
    fTransferOrder, fTransferOrderDtl, "PTO", "WH1", "LINE1", "BOLT"};
// A return runs the other way: from LINE1 to WH1, where the transfer order goes from WH1 to LINE1.
inline const DemoOrders returnOrders{
    {"ReturnOrders", tReturnOrder, "TReturnOrder", "FReturnOrder",
     "Production Return Order", "PRO-03-0003", true},
    fReturnOrder, fReturnOrderDtl, "PRO", "LINE1", "WH1", "BOLT"};
inline const DemoOrders toolTransferOrders{
    {"ToolTransferOrders", tTransferOrderTools, "TTransferOrderTools", "FTransferOrderTools",
     "Production Transfer Order Tools", "TTO-03-0003", true},
    fTransferOrderTools, fTransferOrderToolsDtl, "TTO", "TOOLCRIB", "CELL1", "SAW"};
inline const DemoOrders toolReturnOrders{
    {"ToolReturnOrders", tReturnOrderTools, "TReturnOrderTools", "FReturnOrderTools",
     "Production Return Order Tools", "TRO-03-0003", true},
    fReturnOrderTools, fReturnOrderToolsDtl, "TRO", "CELL1", "TOOLCRIB", "SAW"};

inline const DemoMovements materialTransfers{
    {"MaterialTransfers", tTransferMaterialtoProd, "TTransferMaterialtoProd", "FTransferMaterialtoProd",
     "Transfer Material to Production", "MTP-03-0002", false},
    fTransferMaterialtoProd, "MT", "Transfer against an order", "Transfer to a production order",
    "Transfer Order No", "PTO-03-0001", "MO-1001", "From Location ID", "WH1", "To Location ID", "LINE1"};
// The store stays WH1 and the floor LINE1, as for the transfer, but their entries trade captions:
// the store is now typed into "To Location ID". A test can thus fill in both places without asking
// which way the goods go.
inline const DemoMovements materialReturns{
    {"MaterialReturns", tReturnMaterialtoWH, "TReturnMaterialtoWH", "FReturnMaterialtoWH",
     "Return Material to Warehouse", "MRP-03-0002", false},
    fReturnMaterialtoWH, "MR", "Return against an order", "Return from a production order",
    "Return Order No", "PRO-03-0001", "MO-1001", "To Location ID", "WH1", "From Location ID", "LINE1"};
inline const DemoMovements toolTransfers{
    {"ToolTransfers", tTransferTools, "TTransferTools", "FTransferTool",
     "Transfer Tool to Production", "TTP-03-0002", false},
    fTransferTool, "TT", "Tool transfer against an order", "Tool transfer to a production order",
    "Trf Order Tool No", "TTO-03-0001", "MO-1003", "From Location ID", "TOOLCRIB", "To Location ID", "CELL1"};
inline const DemoMovements toolReturns{
    {"ToolReturns", tReturnTools, "TReturnTools", "FReturnTool",
     "Return Tools to Warehouse", "TRP-03-0002", false},
    fReturnTool, "TR", "Tool return against an order", "Tool return from a production order",
    "Return Order Tool No", "TRO-03-0001", "MO-1003", "To Location ID", "TOOLCRIB", "From Location ID", "CELL1"};
// clang-format on

inline const std::vector<DemoKind> everyKind{transferOrders,    returnOrders,    toolTransferOrders, toolReturnOrders,
                                             materialTransfers, materialReturns, toolTransfers,      toolReturns};

inline void PrintTo(const DemoKind& kind, std::ostream* out) // NOLINT(readability-identifier-naming): GoogleTest's name
{
    *out << kind.name;
}

// Needed beside the one for the base: for a derived type GoogleTest's own template is the closer
// match, and would be chosen over a conversion to DemoKind.
inline void PrintTo(const DemoMovements& kind, std::ostream* out) // NOLINT(readability-identifier-naming)
{
    *out << kind.name;
}

/// The kind's list, at one of its documents.
inline Desk listAt(Clerk& user, const DemoKind& kind, const std::string& number)
{
    // The Desk is returned by value, copied before the temporary from open() goes; both share one
    // conversation, so the copy carries on with the same windows.
    return user.open(kind.list).selectRow("No", number);
}

/// That document's form, above the list.
inline Desk formOf(Clerk& user, const DemoKind& kind, const std::string& number)
{
    // Enter goes to whatever window is on top, so the row must be selected first.
    return listAt(user, kind, number).key(Key::enter);
}

} // namespace qarvo
