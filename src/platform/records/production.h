/*
 * Describes production orders and what is planned for them. An order is identified by SiteID and
 * Sys, and its operations carry both; materials and tools hang on an operation through its Sys2.
 * PKSys in turn identifies one planned material, which is how order lines and the outstanding
 * quantities refer to it. The remaining records cover work centers, approved production requests
 * and the materials offered by the batch window.
 */
#pragma once

#include "platform/data/record.h"

namespace qarvo {

// Stored as numbers in MF_OrderHdr's Status column, so existing values must keep their meaning.
enum class ProductionStatus { planned = 1, firm = 2, released = 3, inProcess = 4, closed = 5 };

/// A production order.
struct MF_OrderHdr : Record {
    MF_OrderHdr() : Record("MF_OrderHdr", "MFOH2") {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    IntField PeriodID{this, "PeriodID"};
    TextField EntityID{this, "EntityID", 10};
    TextField TrType{this, "TrType", 5};
    IntField Transcode{this, "Transcode"};
    TextField TrNo{this, "TrNo", 15};
    TextField TrManualRef{this, "TrManualRef", 25};
    TextField TrManualRef2{this, "TrManualRef2", 25};
    DateField TrDate{this, "TrDate"};
    TextField ItemID{this, "ItemID", 30};
    TextField UnitID{this, "UnitID", 10};
    DecimalField Qty_ordered{this, "Qty_ordered"};
    TextField LocationID{this, "LocationID", 10};
    TextField ProjectID{this, "ProjectID", 10};
    IntField Status{this, "Status"};
    IntField Approved{this, "Approved"};
    IntField Void_{this, "Void_"};
    TextField BaseComp1{this, "BaseComp1", 30};
    TextField BaseComp2{this, "BaseComp2", 30};
    TextField BaseComp3{this, "BaseComp3", 30};
    TextField BaseComp4{this, "BaseComp4", 30};

    [[nodiscard]] bool isApproved() const { return Approved == 1; }
    [[nodiscard]] bool isVoid() const { return Void_ != 0; }
    [[nodiscard]] bool isClosed() const { return Status == static_cast<int>(ProductionStatus::closed); }
    // True for status 3 or 4, false for 1, 2 and 5. It looks at Status alone: whether the order is
    // void or approved has to be asked separately.
    [[nodiscard]] bool isRunning() const
    {
        return Status == static_cast<int>(ProductionStatus::released) ||
               Status == static_cast<int>(ProductionStatus::inProcess);
    }
    // Searches by the document number, which is not the key; the key is SiteID with Sys.
    Found fetchByNumber(const std::string& number) { return fetchBy({{TrNo, number}}); }
};

/// An operation of a production order.
struct MF_OrderDtl : Record {
    MF_OrderDtl() : Record("MF_OrderDtl", "MFOD3") {}

    // Identifies the operation on its own, without site or order. Planned materials and tools
    // repeat it in their Sys2, and a movement's tool line keeps it as its operationKey().
    IntField Sys2{this, "Sys2", Role::key};
    TextField SiteID{this, "SiteID", 10};
    // With SiteID, the key of the production order that this operation belongs to.
    IntField Sys{this, "Sys"};
    IntField OperNo{this, "OperNo"};
    TextField WCID{this, "WCID", 10};
    DateField Start_est_DATE{this, "Start_est_DATE"};
    DateField Finish_est_DATE{this, "Finish_est_DATE"};
    DecimalField Qty_ordered{this, "Qty_ordered"};
};

/// A material planned for an operation. Its quantities are in its own UnitID.
struct MF_OrderDtlMat : Record {
    MF_OrderDtlMat() : Record("MF_OrderDtlMat", "MFOD") {}

    // Order lines keep this number in PlanLinkKey and a movement's material lines in planKey(),
    // where 0 stands for no planned material.
    IntField PKSys{this, "PKSys", Role::key};
    IntField Sys2{this, "Sys2"};
    IntField OperNo{this, "OperNo"};
    TextField ItemID{this, "ItemID", 30};
    TextField UnitID{this, "UnitID", 5};
    // Kept by the server, unlike Qty_Act beside it. Both are in this row's UnitID, so convert
    // before comparing them with quantities in the inventory unit.
    DecimalField Qty_Transferred{this, "Qty_Transferred", Role::serverKept};
    DecimalField Qty_Act{this, "Qty_Act"}; ///< used up in production

    Found fetchByItem(int operationKey, const std::string& item)
    {
        // Takes the operation's Sys2, not its OperNo; both are integers, so the compiler would not
        // notice a mix-up.
        return fetchBy({{Sys2, operationKey}, {ItemID, item}});
    }
};

/// A tool unit planned for an operation.
struct MF_OrderDtlTools : Record {
    MF_OrderDtlTools() : Record("MF_OrderDtlTools", "MFODT") {}

    IntField PKSys{this, "PKSys", Role::key};
    IntField Sys2{this, "Sys2"};
    TextField ToolID{this, "ToolID", 30};
    TextField ToolNo{this, "ToolNo", 30};
};

/// A planned material with what transfer orders already ask of it, all in the inventory unit.
struct VMFO2PTO_Outstanding : Record {
    VMFO2PTO_Outstanding() : Record("vMFO2PTO_Outstanding", "vMFPTO") {}

    // The PKSys of the planned material, so a row here can be matched to its MF_OrderDtlMat. The
    // quantities cannot be compared directly, since that record uses its own UnitID.
    IntField PKSys{this, "PKSys", Role::key};
    TextField TrNo{this, "TrNo", 15};
    IntField OperNo{this, "OperNo"};
    TextField ItemID{this, "ItemID", 30};
    DecimalField Qty{this, "Qty"};
    DecimalField QtyPTO{this, "QtyPTO"};
    DecimalField QtyOutstanding{this, "QtyOutstanding"};
};

struct MF_WorkCenter : Record {
    MF_WorkCenter() : Record("MF_WorkCenter", "MFWC") {}

    TextField WCID{this, "WCID", 10, Role::key};
    TextField Description{this, "Description", 50};
};

/// An approved production request.
struct VMF_PRTransHdr : Record {
    VMF_PRTransHdr() : Record("vMF_PRTransHdr", "vMFPR") {}

    // The request's number is its whole key here, with no site or Sys beside it.
    TextField TrNo{this, "TrNo", 15, Role::key};
    TextField SiteID{this, "SiteID", 10};
    TextField EntityID{this, "EntityID", 10};
    DateField TrDate{this, "TrDate"};
    TextField TrManualRef{this, "TrManualRef", 25};
    TextField ItemID{this, "ItemID", 30};
    TextField Description{this, "Description", 250};
    DecimalField Qty{this, "Qty"};
};

/// A planned material that the batch window offers.
struct MF_PTOToProcess : Record {
    MF_PTOToProcess() : Record("MF_PTOToProcess", "PTOPR") {}

    // Part of the key, so the same planned material can be listed in several sessions at once,
    // each with its own Selected mark.
    IntField SessionID{this, "SessionID", Role::key};
    TextField PDO{this, "PDO", 15, Role::key}; ///< the production order
    IntField PkSysMat{this, "PkSysMat", Role::key};
    DateField TRDate{this, "TRDate"};
    TextField ItemID{this, "ItemID", 30};
    TextField ItemDescription{this, "ItemDescription", 250};
    TextField WCID{this, "WCID", 10};
    DecimalField Qty{this, "Qty"};
    TextField UnitID{this, "UnitID", 5};
    IntField Selected{this, "Selected"};
};

} // namespace qarvo
