#pragma once

#include "platform/records/orders.h"
#include "support/demo_kinds.h"

namespace qarvo {

/// Opens the form of a line as its order's form does, whichever kind the order is of.
inline Desk openOrderLine(Clerk& user, const std::string& number, Request request, int lineNo = 1)
{
    return user.open([=] {
        auto& order = buffer<PSTransHdr>();
        order.fetchByNumber(number);
        buffer<PSTransDtl>().fetch(order.SiteID, order.Sys, lineNo);
        const bool isReturn = order.PS_ == "S";
        const DemoOrders& kind = order.InvDiscChanged == 1 ? (isReturn ? toolReturnOrders : toolTransferOrders)
                                                           : (isReturn ? returnOrders : transferOrders);
        call(request, [&] { kind.lineForm(0, 0, 0, 0, 0); });
    });
}

class OrderLineTest : public WindowTest {
protected:
    // Orders that nobody has signed.
    static constexpr const char* transferOrder = "PTO-03-0003";
    static constexpr const char* returnOrder = "PRO-03-0003";
    static constexpr const char* toolOrder = "TTO-03-0003";
    static constexpr const char* toolReturnOrder = "TRO-03-0003";

    Desk add(const std::string& order) { return openOrderLine(clerk, order, Request::insert); }
    Desk change(const std::string& order, int lineNo = 1)
    {
        return openOrderLine(clerk, order, Request::change, lineNo);
    }
    Desk changeLast(const std::string& order) { return change(order, std::stoi(lastLine(order, "LineNo"))); }

    /// The columns of the order's last line, separated by blanks and without the zeros that end a number.
    std::string lastLine(const std::string& order, const std::string& columns)
    {
        return ask("select regexp_replace(concat_ws(' ', " + columns +
                       "), '(\\.\\d*[1-9])0+\\M|\\.0+\\M', '\\1', 'g')" + " from DBA.PSTransDtl where " + linesOf +
                       " order by LineNo desc",
                   {order})
            .asText();
    }
    void setOnLines(const std::string& order, const std::string& assignments)
    {
        execute("update DBA.PSTransDtl set " + assignments + " where " + linesOf, {order});
    }

private:
    static constexpr const char* linesOf = "Sys = (select Sys from DBA.PSTransHdr where TrNo = $1)";
};

} // namespace qarvo
