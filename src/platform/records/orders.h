#pragma once

#include "platform/records/document.h"

namespace qarvo {

/// The header of a transfer or return order, for materials or tools.
struct PSTransHdr : DocumentHeader {
    PSTransHdr() : DocumentHeader("PSTransHdr", "PST2") {}

    DateField Expected_Dlv{this, "Expected_Dlv"};
    DateField Expected_Arv{this, "Expected_Arv"};
    TextField DlvMtdID{this, "DlvMtdID", 10};
    TextField SuppID{this, "SuppID", 11};
    TextField PS_{this, "PS_", 1};                   ///< "P" to production, "S" back to the warehouse
    IntField InvDiscChanged{this, "InvDiscChanged"}; ///< 0 materials, 1 tools
    TextField OrderToSiteID{this, "OrderToSiteID", 10};
    TextField IntransitLocID{this, "IntransitLocID", 10};
    TextField DestinationLocID{this, "DestinationLocID", 10};
    IntField QtyException{this, "QtyException"};
    TextField QtyExceptReason{this, "QtyExceptReason", 255};

    TextField& fromLocation() { return IntransitLocID; }
    TextField& toLocation() { return DestinationLocID; }
    TextField& productionRequest() { return TrManualRef2; }
    TextField& toolKit() { return String3; }
    [[nodiscard]] const TextField& toolKit() const { return String3; }
};

enum class LineState { open = 0, writtenOff = 1, fullyMoved = 2 };

/// A line of an order.
struct PSTransDtl : DocumentLine {
    PSTransDtl() : DocumentLine("PSTransDtl", "PST", "PSTransHdr") {}

    IntField Qty2LockRef{this, "Qty2LockRef", Role::serverKept};
    IntField WO_{this, "WO_"};                 ///< a LineState
    TextField LineType{this, "LineType", 1};   ///< "N" normal, "T" trailer
    IntField PlanLinkKey{this, "PlanLinkKey"}; ///< PKSys of the planned material, or 0

    [[nodiscard]] LineState state() const { return static_cast<LineState>(WO_.value()); }
    [[nodiscard]] bool isWrittenOff() const { return state() == LineState::writtenOff; }
    [[nodiscard]] bool isTrailer() const { return LineType == "T"; }
};

struct VSumSOTransDtl : LineTotal {
    VSumSOTransDtl() : LineTotal("vSumSOTransDtl", "VSU2") {}
};

} // namespace qarvo
