/*
 * Pictures the lists of orders and movements, the pickers that forms open, and the windows that
 * tell what has moved. Lists and pickers are tables of names and procedures, each run in a
 * conversation of its own. Pickers read what a form has left in the globals and record buffers, so
 * that state is set up within the same procedure, just before the picker is called.
 */
#include "common/globals.h"
#include "pickers/item_pickers.h"
#include "pickers/movement_lists.h"
#include "pickers/order_pickers.h"
#include "pickers/production_pickers.h"
#include "platform/records/movements.h"
#include "platform/records/orders.h"
#include "platform/siblings/pickers.h"
#include "screenshots/screenshots.h"
#include "support/demo_kinds.h"

namespace qarvo {
namespace {

// The name becomes part of the picture's name, and the procedure is what the clerk opens or calls.
struct Shot {
    const char* name;
    std::function<void()> procedure;
};

TEST_F(Screenshots, Lists)
{
    const Shot lists[] = {
        {"material-transfer-order", tTransferOrder},
        {"material-return-order", tReturnOrder},
        {"tool-transfer-order", tTransferOrderTools},
        {"tool-return-order", tReturnOrderTools},
        {"material-transfer", tTransferMaterialtoProd},
        {"material-return", tReturnMaterialtoWH},
        {"tool-transfer", tTransferTools},
        {"tool-return", tReturnTools},
    };
    Clerk supervisor = signIn("supervisor");
    for (const auto& [name, list] : lists)
        shoot(name + std::string("-list"), supervisor.open(list));
}

/// What the open forms leave for their pickers.
void workOnAProductionOrder()
{
    // Assigning a whole new value also resets the globals not named here, so nothing is left over
    // from an earlier picker.
    globals() = {.orderNo = "MO-1002", .trfFromOperNo = 10, .trfToOperNo = 20};
    buffer<INTransHdr>().fetchByNumber("MTP-03-0001");
    // The line is found by the site and Sys of the header, so the header has to be fetched first.
    buffer<INTransDtl>().fetch(buffer<INTransHdr>().SiteID, buffer<INTransHdr>().Sys, 1);
    buffer<PSTransHdr>().fetchByNumber("PTO-03-0002");
}

TEST_F(Screenshots, Pickers)
{
    const Date late = Date::today().plusDays(400);
    // Pickers with arguments are wrapped in lambdas, so the order's Sys is read when the picker
    // runs, after workOnAProductionOrder has fetched the order, and not while this table is built.
    const Shot pickers[] = {
        {"order-line", [] { selectOperNoTransfer2("PLANT1", buffer<PSTransHdr>().Sys); }},
        {"outstanding-order", [=] { selectTransferOrder("P", late); }},
        {"outstanding-tool-order", [=] { selectTransferOrderTools("P", late); }},
        {"production-order-at-location", [] { selectProductionOrderTrf("LINE1"); }},
        {"production-order", selectProductionOrder},
        {"operation", selectOperNoTransfer},
        {"production-order-location", selectMfLocationTrf2},
        {"substitute", [] { ptoItemSubstitute("BOLT"); }},
        {"planned-item-to-order", [] { selectItemProductionPto("MO-1002", 10); }},
        {"planned-item-to-move", selectItemProduction},
        {"item", tInItem},
        {"tool-item", selectMfInItemTransfrTool},
        {"location", [] { selectMfLocationTrf(LocationChoice::both); }},
        {"rate-period", selectPsQzXrPeriod},
        {"request", selectRequest},
        {"project", selectMfProject},
        {"work-centre", selectMfWorkCenter},
        {"tool", selectTool},
        {"tool-kit", tToolKit},
        {"delivery-method", tQzDeliveryMtd},
        {"extra-field-value", [] { tQzHeader(1); }},
    };
    for (const Shot& picker : pickers) {
        Desk desk = clerk.open([&] {
            workOnAProductionOrder();
            call(Request::select, picker.procedure);
        });
        shoot("picker-" + std::string(picker.name), desk);
        // The key goes to the picker's top window, so a message box in its place is reported as a
        // failure here.
        desk.key(Key::escape);
    }
}

TEST_F(Screenshots, WhatHasMoved)
{
    shoot("order-line-movements", clerk.open([] { ptoTransferred("PTO-03-0002", 2); }));
    Desk transfer = clerk.open(tTransferMaterialtoProd).openRow("No", "MTP-03-0001").press("Issued");
    // The button starts a procedure with a conversation of its own, while the desk still belongs
    // to the list. The newest conversation is therefore asked for right after the press.
    shoot("material-transfer-issued", clerk.lastStarted());
    transfer = clerk.open(tTransferTools)
                   .openRow("No", "TTP-03-0001")
                   .selectRow("Tool ID", "GAUGE", "Lines")
                   .press("Returned");
    shoot("tool-transfer-returned", clerk.lastStarted());
}

} // namespace
} // namespace qarvo
