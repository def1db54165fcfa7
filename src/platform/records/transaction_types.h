#pragma once

#include "platform/data/record.h"

namespace qarvo {

/// A type of order or movement.
struct QZTrType : Record {
    QZTrType() : Record("QZTrType", "QZT") {}

    TextField TrType{this, "TrType", 5, Role::key};
    TextField Description{this, "Description", 55};
    IntField TransCode{this, "TransCode"}; ///< 50 orders, 20 movements
    IntField UseMF{this, "UseMF"};         ///< 1 orders, 2 and 3 material transfers and returns, 4 and 5 those of tools
    IntField RO_{this, "RO_"};
    IntField Numbering{this, "Numbering"};
    IntField UseTransferOrder{this, "UseTransferOrder"};
    IntField UseProject{this, "UseProject"};
    TextField SiteID{this, "SiteID", 10};
    TextField EntityID{this, "EntityID", 10};
    TextField XRType{this, "XRType", 5};
    TextField ApprovalSetID{this, "ApprovalSetID", 10};

    [[nodiscard]] bool isNumberedByHand() const { return Numbering == 1; }
    [[nodiscard]] bool fulfilsOrders() const { return UseTransferOrder == 1; }
    [[nodiscard]] bool usesProjects() const { return UseProject == 1; }
};

/// A type of production order or of tool refurbishing.
struct MF_TrType : Record {
    MF_TrType() : Record("MF_TrType", "MFTT") {}

    TextField TrType{this, "TrType", 5, Role::key};
    TextField TrName{this, "TrName", 50};
    IntField Transcode{this, "Transcode"}; ///< 1 and 2 production orders, 6 refurbishing
    IntField Numbering{this, "Numbering"};
    TextField SiteID{this, "SiteID", 10};
    TextField EntityID{this, "EntityID", 10};

    [[nodiscard]] bool isNumberedByHand() const { return Numbering == 1; }
};

} // namespace qarvo
