#pragma once

#include "platform/records/movements.h"
#include "returns/materials/material_return.h"
#include "returns/tools/tool_return.h"
#include "support/window_test.h"
#include "transfers/materials/material_transfer.h"
#include "transfers/tools/tool_transfer.h"

namespace qarvo {

/// A kind of movement as the demo company's clerk knows it.
struct MovementKind {
    std::string name;
    std::string procedure;
    void (*form)(short viewOnly);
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
    std::string unapproved; ///< made for a production order, with lines, and awaits the clerk
};

inline void PrintTo(const MovementKind& kind, std::ostream* out) // NOLINT(readability-identifier-naming)
{
    *out << kind.name;
}

inline const MovementKind materialTransfer{"MaterialTransfer",
                                           "FTransferMaterialtoProd",
                                           fTransferMaterialtoProd,
                                           "MT",
                                           "Transfer against an order",
                                           "Transfer to a production order",
                                           "Transfer Order No",
                                           "PTO-03-0001",
                                           "MO-1001",
                                           "From Location ID",
                                           "WH1",
                                           "To Location ID",
                                           "LINE1",
                                           "MTP-03-0002"};
inline const MovementKind materialReturn{"MaterialReturn",
                                         "FReturnMaterialtoWH",
                                         fReturnMaterialtoWH,
                                         "MR",
                                         "Return against an order",
                                         "Return from a production order",
                                         "Return Order No",
                                         "PRO-03-0001",
                                         "MO-1001",
                                         "To Location ID",
                                         "WH1",
                                         "From Location ID",
                                         "LINE1",
                                         "MRP-03-0002"};
inline const MovementKind toolTransfer{"ToolTransfer",
                                       "FTransferTool",
                                       fTransferTool,
                                       "TT",
                                       "Tool transfer against an order",
                                       "Tool transfer to a production order",
                                       "Trf Order Tool No",
                                       "TTO-03-0001",
                                       "MO-1003",
                                       "From Location ID",
                                       "TOOLCRIB",
                                       "To Location ID",
                                       "CELL1",
                                       "TTP-03-0002"};
inline const MovementKind toolReturn{"ToolReturn",
                                     "FReturnTool",
                                     fReturnTool,
                                     "TR",
                                     "Tool return against an order",
                                     "Tool return from a production order",
                                     "Return Order Tool No",
                                     "TRO-03-0001",
                                     "MO-1003",
                                     "To Location ID",
                                     "TOOLCRIB",
                                     "From Location ID",
                                     "CELL1",
                                     "TRP-03-0002"};

class MovementForms : public WindowTest {
protected:
    Desk insert(const MovementKind& kind)
    {
        return clerk.open([form = kind.form] { call(Request::insert, [form] { form(0); }); });
    }
    Desk insertForOrder(const MovementKind& kind) { return insert(kind).choose("Transaction Type", kind.orderType); }
    Desk insertForProduction(const MovementKind& kind)
    {
        return insert(kind)
            .choose("Transaction Type", kind.productionType)
            .type("Production Order No", kind.productionOrder);
    }
    Desk open(const MovementKind& kind, const std::string& number, Request request = Request::change,
              short viewOnly = 0)
    {
        return clerk.open([=, form = kind.form] {
            buffer<INTransHdr>().fetchByNumber(number);
            call(request, [=] { form(viewOnly); });
        });
    }

    /// Of the movement that was made last.
    std::string newest(const std::string& expression)
    {
        return ask("select " + expression + " from DBA.INTransHdr order by Sys desc limit 1").asText();
    }
    std::string stored(const std::string& expression, const std::string& number)
    {
        return ask("select " + expression + " from DBA.INTransHdr where TrNo = $1", {number}).asText();
    }
    int movements() { return ask("select count(*) from DBA.INTransHdr").asInt(); }
};

class EachMovementForm : public MovementForms, public testing::WithParamInterface<MovementKind> {
protected:
    const MovementKind& kind = GetParam();
};

} // namespace qarvo
