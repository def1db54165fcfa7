/*
 * Drives the header form of any kind of movement from a DemoMovements value, so that one test body
 * serves several kinds. The opening helpers call the kind's form with a request, and the query
 * helpers read DBA.INTransHdr to show what the form left there.
 */
#pragma once

#include "platform/records/movements.h"
#include "support/demo_kinds.h"

namespace qarvo {

class MovementForms : public WindowTest {
protected:
    Desk insert(const DemoMovements& kind)
    {
        return clerk.open([form = kind.form] { call(Request::insert, [form] { form(0); }); });
    }
    Desk insertForOrder(const DemoMovements& kind) { return insert(kind).choose("Transaction Type", kind.orderType); }
    Desk insertForProduction(const DemoMovements& kind)
    {
        return insert(kind)
            .choose("Transaction Type", kind.productionType)
            .type("Production Order No", kind.productionOrder);
    }
    Desk open(const DemoMovements& kind, const std::string& number, Request request = Request::change,
              short viewOnly = 0)
    {
        // The form is called on the record in the shared buffer, so the fetch has to come first.
        return clerk.open([=, form = kind.form] {
            buffer<INTransHdr>().fetchByNumber(number);
            call(request, [=] { form(viewOnly); });
        });
    }

    /// Of the movement that was made last.
    std::string newest(const std::string& expression)
    {
        // Goes by the highest Sys, not by TrNo, so it also finds a movement whose number is still
        // provisional.
        return ask("select " + expression + " from DBA.INTransHdr order by Sys desc limit 1").asText();
    }
    std::string stored(const std::string& expression, const std::string& number)
    {
        return ask("select " + expression + " from DBA.INTransHdr where TrNo = $1", {number}).asText();
    }
    int movements() { return ask("select count(*) from DBA.INTransHdr").asInt(); }
};

class EachMovementForm : public MovementForms, public testing::WithParamInterface<DemoMovements> {
protected:
    const DemoMovements& kind = GetParam();
};

} // namespace qarvo
