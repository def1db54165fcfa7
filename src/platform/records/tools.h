#pragma once

#include "platform/data/record.h"

namespace qarvo {

struct MF_Tool : Record {
    MF_Tool() : Record("MF_Tool", "MFTL1") {}

    TextField ToolID{this, "ToolID", 30, Role::key};
    TextField Description{this, "Description", 40};
};

/// One unit of a tool, with its total and remaining life.
struct MF_ToolDtl : Record {
    MF_ToolDtl() : Record("MF_ToolDtl", "MFTL2") {}

    TextField ToolID{this, "ToolID", 30, Role::key};
    TextField ToolNo{this, "ToolNo", 30, Role::key};
    DecimalField Life{this, "Life"};
    DecimalField Remain{this, "Remain", Role::serverKept};
    IntField MaxRefurb{this, "MaxRefurb"};
    IntField RefurbNo{this, "RefurbNo", Role::serverKept};
};

/// A named set of tools, from which an order can be filled.
struct MF_ToolKit : Record {
    MF_ToolKit() : Record("MF_ToolKit", "MFTK") {}

    TextField ToolKitID{this, "ToolKitID", 30, Role::key};
    TextField Description{this, "Description", 100};
};

/// The header of a tool refurbishing.
struct MF_ToolsRefurbishHdr : Record {
    MF_ToolsRefurbishHdr() : Record("MF_ToolsRefurbishHdr", "MFTR") {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    IntField PeriodID{this, "PeriodID"};
    TextField EntityID{this, "EntityID", 10};
    TextField TrType{this, "TrType", 5};
    TextField TrNo{this, "TrNo", 15};
    TextField TrManualRef{this, "TrManualRef", 25};
    TextField TrManualRef2{this, "TrManualRef2", 25};
    DateField TrDate{this, "TrDate"};
    TimeField TrTime{this, "TrTime"};
    TextField Created_by{this, "Created_by", 12};
    TextField Changed_by{this, "Changed_by", 12};
    IntField Printed{this, "Printed", Role::serverKept};

    [[nodiscard]] bool isPrinted() const { return Printed != 0; }
};

/// A refurbished unit. Storing the line gives the unit its Life back.
struct MF_ToolsRefurbishDtl : Record {
    MF_ToolsRefurbishDtl() : Record("MF_ToolsRefurbishDtl", "MFTR2", "MF_ToolsRefurbishHdr") {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    IntField Sys{this, "Sys", Role::key};
    IntField LineNo{this, "LineNo", Role::key};
    TextField ToolID{this, "ToolID", 30};
    TextField ToolNo{this, "ToolNo", 30};
    IntField Life{this, "Life"};
    TextField Changed_by{this, "Changed_by", 12};
};

} // namespace qarvo
