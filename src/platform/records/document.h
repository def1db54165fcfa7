#pragma once

#include "platform/data/record.h"

namespace qarvo {

/// The columns that the headers of orders and of movements have in common.
struct DocumentHeader : Record {
    DocumentHeader(const char* table, const char* prefix) : Record(table, prefix) {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    IntField PeriodID{this, "PeriodID"};
    TextField EntityID{this, "EntityID", 10};
    IntField XRPeriod{this, "XRPeriod"};
    TextField TrNo{this, "TrNo", 15};
    TextField TrManualRef{this, "TrManualRef", 25};
    TextField TrManualRef2{this, "TrManualRef2", 25};
    DateField TrDate{this, "TrDate"};
    TimeField TrTime{this, "TrTime"};
    TextField TrType{this, "TrType", 5};
    IntField TransCode{this, "TransCode"};
    TextField ProjectID{this, "ProjectID", 10};
    TextField PrimedFlag{this, "PrimedFlag", 1};
    TextField HeaderNote{this, "HeaderNote", 500};
    TextField FooterNote{this, "FooterNote", 500};
    TextField Created_by{this, "Created_by", 12};
    TextField Changed_by{this, "Changed_by", 12};
    TextField CurrencyID{this, "CurrencyID", 3};
    IntField Void_{this, "Void_"};
    TextField String1{this, "String1", 80};
    TextField String2{this, "String2", 80};
    TextField String3{this, "String3", 80};
    TextField String4{this, "String4", 80};
    DecimalField Numeric1{this, "Numeric1"};
    DateField Date1{this, "Date1"};
    IntField Approved{this, "Approved", Role::serverKept};
    IntField Printed{this, "Printed", Role::serverKept};
    DecimalField NetAmt{this, "NetAmt", Role::serverKept};
    DecimalField ControlTotal{this, "ControlTotal", Role::serverKept};

    [[nodiscard]] bool isApproved() const { return Approved == 1; }
    [[nodiscard]] bool isVoid() const { return Void_ != 0; }
    [[nodiscard]] bool isPrinted() const { return Printed != 0; }
    /// A new document is numbered ":" and its key, until OK gives it a number or the user types one.
    [[nodiscard]] bool lacksFinalNumber() const { return TrNo.empty() || TrNo.value().starts_with(':'); }
    Found fetchByNumber(const std::string& number) { return fetchBy({{TrNo, number}}); }
};

/// The columns that the lines of orders and of movements have in common.
struct DocumentLine : Record {
    DocumentLine(const char* table, const char* prefix, const char* headerTable) : Record(table, prefix, headerTable) {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    IntField LineNo{this, "LineNo", Role::key};
    IntField TransCode{this, "TransCode"};
    TextField ItemID{this, "ItemID", 30};
    IntField PeriodID{this, "PeriodID"};
    TextField LocationID{this, "LocationID", 10};
    DecimalField QT{this, "QT"}; ///< in UnitID
    TextField UnitID{this, "UnitID", 5};
    DecimalField Qty{this, "Qty"};   ///< in the item's inventory unit
    DecimalField Qty2{this, "Qty2"}; ///< in the item's secondary unit
    TextField Description{this, "Description", 1000};
    TextField Remarks{this, "Remarks", 100};
    DecimalField Length_{this, "Length_"};
    DecimalField Width_{this, "Width_"};
    DecimalField Height{this, "Height"};
    DecimalField Diameter{this, "Diameter"};
    TextField OrderNo{this, "OrderNo",
                      15}; ///< on an order line its production order, on a movement line the order it fulfils
    IntField OrderLineNo{this, "OrderLineNo"}; ///< the operation, or the line of the fulfilled order
    TextField String1{this, "String1", 80};
    TextField String2{this, "String2", 80};
    TextField String3{this, "String3", 80};
    TextField String4{this, "String4", 80};
    DecimalField Numeric1{this, "Numeric1"};
    TextField Changed_by{this, "Changed_by", 12};
};

/// One approver of a document. Only Approved and ApprovedDate can be written, and the header's Approved follows.
struct ApproverRow : Record {
    ApproverRow(const char* table, const char* prefix) : Record(table, prefix) {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    IntField ApproverNo{this, "ApproverNo", Role::key};
    TextField ApproverID{this, "ApproverID", 12, Role::serverKept};
    IntField Approved{this, "Approved"};
    IntField GroupNo{this, "GroupNo", Role::serverKept};
    DateField ApprovedDate{this, "ApprovedDate"};

    [[nodiscard]] bool hasSigned() const { return Approved == 1; }
    Found fetchByApprover(const std::string& site, int sys, const std::string& login)
    {
        return fetchBy({{SiteID, site}, {Sys, sys}, {ApproverID, login}});
    }
};

/// The total of a document's lines. There is a row exactly when the document has lines.
struct LineTotal : Record {
    LineTotal(const char* table, const char* prefix) : Record(table, prefix) {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    DecimalField ApprovalAmount{this, "ApprovalAmount"};
};

} // namespace qarvo
