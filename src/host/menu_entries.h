#pragma once

#include <array>

namespace qarvo {

/// An entry of the host's menu. It is offered if the module exports its procedure.
struct MenuEntry {
    const char* menu;
    const char* caption;
    const char* purpose;
    const char* procedure;
};

/// In the order of their keys, Ctrl+1 to Ctrl+9.
inline constexpr std::array<MenuEntry, 9> menuEntries{{
    {"&Materials", "Transfer &Orders", "Request material for production", "TTRANSFERORDER@F"},
    {"&Materials", "&Transfers to Production", "Move material to the floor", "TTRANSFERMATERIALTOPROD@F"},
    {"&Materials", "&Return Orders", "Request the return of material", "TRETURNORDER@F"},
    {"&Materials", "Returns to &Warehouse", "Move material back to the stores", "TRETURNMATERIALTOWH@F"},
    {"Too&ls", "Tool Transfer &Orders", "Request tools for production", "TTRANSFERORDERTOOLS@F"},
    {"Too&ls", "Tool &Transfers", "Issue tools by their numbers", "TTRANSFERTOOLS@F"},
    {"Too&ls", "Tool &Return Orders", "Request the return of tools", "TRETURNORDERTOOLS@F"},
    {"Too&ls", "Tool Ret&urns", "Take tools back into the stores", "TRETURNTOOLS@F"},
    {"Too&ls", "Tool Re&furbishing", "Record the life added to worn tools", "TTOOLSREFURBISHING@F"},
}};

} // namespace qarvo
