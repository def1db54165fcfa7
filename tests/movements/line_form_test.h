#pragma once

#include "common/globals.h"
#include "platform/records/movements.h"
#include "support/window_test.h"

namespace qarvo {

/// Opens one kind's line form as its header form would, on a movement that was made for the test.
class LineFormTest : public WindowTest {
protected:
    explicit LineFormTest(void (*form)()) : form_(form) {}

    /// Answers the number of a new, empty movement against an order or a production order, as its type asks.
    std::string movement(const std::string& type, const std::string& against, const std::string& from,
                         const std::string& to)
    {
        return ask("insert into DBA.INTransHdr (SiteID, EntityID, PeriodID, XRPeriod, TrNo, TrType, TrDate, TrTime, "
                   "                            LocationID, LocationID2, InvoiceNo, OrderNo, Mf, MfRet) "
                   "select 'PLANT1', 'MFG', 3, 3, DBA.INGetNewTrNo($1, 3), $1, current_date, '12:00', $3, $4, "
                   "       repeat($2, UseTransferOrder), repeat($2, 1 - UseTransferOrder), UseMF / 2, UseMF % 2 "
                   "from DBA.QZTrType where TrType = $1::text returning TrNo",
                   {type, against, from, to})
            .asText();
    }

    /// The movement's range of operations is 10 to 20.
    Desk open(Clerk& user, Request request, const std::string& number, int lineNo = 1)
    {
        return user.open([=, form = form_] {
            INTransHdr& header = buffer<INTransHdr>();
            header.fetchByNumber(number);
            buffer<INTransDtl>().fetch(header.SiteID, header.Sys, lineNo);
            globals() = {.orderNo = header.OrderNo, .trfFromOperNo = 10, .trfToOperNo = 20};
            call(request, form);
        });
    }
    Desk addLine(const std::string& number) { return open(clerk, Request::insert, number); }
    Desk changeLine(const std::string& number, int lineNo = 1) { return open(clerk, Request::change, number, lineNo); }

    /// Columns of a movement's lines, as in "BOLT 24; NUT 2". Numbers lose their trailing zeros.
    std::string lines(const std::string& number, const std::string& columns)
    {
        return list("INTransDtl", number, columns);
    }
    std::string lots(const std::string& number) { return list("INTransLot", number, "LineNo, LotID, QT"); }
    /// The item that a plan key stands for, as a column for lines().
    static constexpr const char* plannedItem =
        "(select OperNo || ':' || m.ItemID from DBA.MF_OrderDtlMat m where PKSys = InvDiscAmt)";

    void approve(const std::string& number)
    {
        const Value sys = ask("select Sys from DBA.INTransHdr where TrNo = $1", {number});
        execute("call DBA.INCreate_INTransHdr_Approval('PLANT1', $1, $2, 0)",
                {sys, number.substr(0, number.find('-'))});
        execute("update DBA.INTransHdrApproval set Approved = 1 where Sys = $1", {sys});
    }

    /// The message box as "caption: text".
    static std::string said(Desk& desk)
    {
        const Message message = desk.message();
        return message.caption + ": " + message.text;
    }

private:
    std::string list(const std::string& table, const std::string& number, const std::string& columns)
    {
        return ask("select string_agg(regexp_replace(concat_ws(' ', " + columns + "), '\\.0000', '', 'g'), '; ' " +
                       "order by LineNo, concat(" + columns + ")) from DBA." + table +
                       " where Sys = (select Sys from DBA.INTransHdr where TrNo = $1)",
                   {number})
            .asText();
    }

    void (*form_)();
};

} // namespace qarvo
