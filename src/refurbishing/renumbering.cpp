#include "platform/siblings/renumbering.h"

#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/classes/update_form.h"
#include "platform/records/tools.h"
#include "refurbishing/refurbishing.h"

namespace qarvo {
namespace {

/// By any refurbishing of any site, the one that is being renumbered included.
Verdict isTaken(const std::string& number)
{
    return sql::exists("select from DBA.MF_ToolsRefurbishHdr where TrNo = $1", {number});
}

Outcome renumber(MF_ToolsRefurbishHdr header, const std::string& number)
{
    if (number.empty() || !stillExists(header.refetch()))
        return Outcome::stop;
    const Verdict taken = isTaken(number);
    if (taken.isYes())
        message("Transaction Number have been exists", "Warning!", MessageIcon::error);
    header.TrNo = number;
    return taken.isNo() && header.writeRow() ? Outcome::proceed : Outcome::stop;
}

} // namespace

void changeToolRefurbTrNo()
{
    const auto& header = buffer<MF_ToolsRefurbishHdr>();
    askForNewNumber("ChangeToolRefurbTrNo", header.TrNo,
                    [&](const std::string& number) { return renumber(header, number); });
}

} // namespace qarvo
