/*
 * Gives tests a clerk who opens the header form on a stored order or begins a new one, and short
 * ways to read back what was stored. Orders are found by number or, when the number is not known,
 * as the one with the highest Sys.
 */
#pragma once

#include "platform/records/orders.h"
#include "support/demo_kinds.h"

namespace qarvo {

/// A clerk at the header form of an order.
class OrderDesk : public WindowTest {
protected:
    static constexpr const char* fromEntry = "From Location ID";
    // The two spaces belong to the caption and must stay, or the entry is not found.
    static constexpr const char* toEntry = "To Location  ID";
    static constexpr const char* dateEntry = "Date/Time";

    Desk openOrder(const DemoOrders& kind, const std::string& number, Request request = Request::change)
    {
        return clerk.open([form = kind.form, number, request] {
            // The order has to be in the buffer before the form is called, since only the request
            // and the form are passed on.
            buffer<PSTransHdr>().fetchByNumber(number);
            call(request, form);
        });
    }

    Desk newOrder(const DemoOrders& kind)
    {
        return clerk.open([form = kind.form] { call(Request::insert, form); });
    }

    Desk newRoutedOrder(const DemoOrders& kind)
    {
        return newOrder(kind).type(fromEntry, kind.from).type(toEntry, kind.to);
    }

    /// Gives the order that was begun last a line, behind its form's back.
    void addLine(const DemoOrders& kind)
    {
        // A do block takes no parameters, so the location and item are spliced in and must not
        // contain quotes.
        execute("do $$ declare newest integer := (select max(Sys) from DBA.PSTransHdr); begin"
                " call DBA.AppendOrderLines('PLANT1', newest, '" +
                kind.to + "', array[('" + kind.item + "', 1, null, null, null)::DBA.WantedItem]); end $$");
    }

    std::string ofOrder(const std::string& number, const std::string& expression)
    {
        // The expression is SQL and may refer to the header as h.
        return ask("select " + expression + " from DBA.PSTransHdr h where TrNo = $1", {number}).asText();
    }

    std::string ofNewest(const std::string& expression)
    {
        return ask("select " + expression + " from DBA.PSTransHdr h order by Sys desc limit 1").asText();
    }

    int orderCount() { return ask("select count(*) from DBA.PSTransHdr").asInt(); }
};

} // namespace qarvo
