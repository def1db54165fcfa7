#pragma once

#include "platform/records/approval.h"
#include "platform/records/document.h"

namespace qarvo {

/// The header of a stock document: a movement of materials or tools, or an issue made by another module.
struct INTransHdr : DocumentHeader {
    INTransHdr() : DocumentHeader("INTransHdr", "INT4") {}

    DateField DueDate1{this, "DueDate1"};
    DateField DueDate2{this, "DueDate2"};
    TextField TaxInvoiceNo{this, "TaxInvoiceNo", 25};
    TextField LocationID{this, "LocationID", 10};
    TextField LocationID2{this, "LocationID2", 10};
    TextField InvoiceNo{this, "InvoiceNo", 15};
    TextField OrderNo{this, "OrderNo", 15};
    IntField Mf{this, "Mf"};       ///< 1 materials, 2 tools
    IntField MfRet{this, "MfRet"}; ///< 0 to production, 1 back to the warehouse
    IntField Posted{this, "Posted", Role::serverKept};

    [[nodiscard]] bool isPosted() const { return Posted == 1; }
    TextField& fromLocation() { return LocationID; }
    TextField& toLocation() { return LocationID2; }
    /// The number of the transfer or return order that this movement fulfils.
    TextField& fulfilledOrder() { return InvoiceNo; }
    TextField& productionOrder() { return OrderNo; }
    TextField& otherReference2() { return TaxInvoiceNo; }
};

/// A line of a movement. It counts in stock from the moment it is stored, and the server prices it.
struct INTransDtl : DocumentLine {
    INTransDtl() : DocumentLine("INTransDtl", "INT2", "INTransHdr") {}

    TextField LocationID2{this, "LocationID2", 10};
    TextField ProjectID{this, "ProjectID", 10};
    TextField InvUnitID{this, "InvUnitID", 5};
    TextField SourceModule{this, "SourceModule", 15};
    DecimalField InvDiscAmt{this, "InvDiscAmt"};
    IntField UsePlanItem{this, "UsePlanItem"};
    IntField Minus_{this, "Minus_"}; ///< 1: takes more than the from-location held, and cannot be posted
    DecimalField UnitPrice{this, "UnitPrice", Role::serverKept};
    DecimalField COGSUnit{this, "COGSUnit", Role::serverKept};
    DecimalField COGSUnit2{this, "COGSUnit2", Role::serverKept};

    /// The PKSys of the planned material or tool, or 0.
    DecimalField& planKey() { return InvDiscAmt; }
    TextField& toolNumber() { return String1; }
    /// On a tool line, the Sys2 of its operation.
    DecimalField& operationKey() { return Numeric1; }
};

/// A lot of a line. The server stores the total of a material line's lots as that line's quantity,
/// and writes a tool line's lot itself.
struct INTransLot : Record {
    INTransLot() : Record("INTransLot", "INTL", "INTransHdr") {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    IntField LineNo{this, "LineNo", Role::key}; ///< the line's, or one more when only the to-location keeps lots
    TextField LotID{this, "LotID", 30, Role::key};
    DecimalField QT{this, "QT"}; ///< in the inventory unit
    TextField ItemID{this, "ItemID", 30, Role::serverKept};
    TextField UnitID{this, "UnitID", 5, Role::serverKept};
};

struct VSumINTransDtl : LineTotal {
    VSumINTransDtl() : LineTotal("vSumINTransDtl", "VSU") {}
};

/// What has moved against an order line. There is no row while nothing has.
struct VSumPS_IN : Record {
    VSumPS_IN() : Record("vSumPS_IN", "VSUMPS") {}

    TextField OrderNo{this, "OrderNo", 15, Role::key};
    IntField OrderLineNo{this, "OrderLineNo", Role::key};
    DecimalField QT{this, "QT"};   ///< in the order line's unit
    DecimalField Qty{this, "Qty"}; ///< in the inventory unit
};

/// A movement line that counts against an order line.
struct VPS_IN : Record {
    VPS_IN() : Record("vPS_IN", "vPS") {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    IntField LineNo{this, "LineNo", Role::key};
    TextField OrderNo{this, "OrderNo", 15};
    IntField OrderLineNo{this, "OrderLineNo"};
    TextField TrNo{this, "TrNo", 15};
    DateField TrDate{this, "TrDate"};
    DecimalField QT{this, "QT"};
    DecimalField Qty{this, "Qty"};
};

} // namespace qarvo
