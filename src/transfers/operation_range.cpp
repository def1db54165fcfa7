/*
 * Keeps the range of operations for a transfer in two window entries and, beside them, in two
 * globals. reset() fills both places from the production order, and attend() lets an accepted
 * entry update its global. Each global thus holds the last good number, to which a refused entry
 * returns.
 */
#include "transfers/operation_range.h"

#include "common/globals.h"
#include "documents/production_plan.h"
#include "platform/records/production.h"
#include "platform/siblings/pickers.h"

namespace qarvo {
namespace {

std::optional<Rows> firstAndLastOperation(const std::string& productionOrder)
{
    // Without grouping, min and max give one row even for an order that has no operations; both
    // values are then null.
    return sql::rows("select min(d.OperNo), max(d.OperNo)"
                     " from DBA.MF_OrderDtl d join DBA.MF_OrderHdr h using (SiteID, Sys) where h.TrNo = $1",
                     {productionOrder});
}

} // namespace

OperationRange::OperationRange(WindowManager& form, MovementWindow::Operations& controls,
                               const TextField& productionOrder)
    : form_(form), controls_(controls), productionOrder_(productionOrder)
{
    controls.line.show(true, Reason::setUp);
    attend(controls.first, controls.lookUpFirst, globals().trfFromOperNo);
    attend(controls.last, controls.lookUpLast, globals().trfToOperNo);
}

void OperationRange::attend(Entry<int>& entry, LookupButton& lookup, int& accepted)
{
    form_.addLookup(lookup, buffer<MF_OrderDtl>().OperNo, [this] { selectOperationNo(productionOrder_); });
    // The captured references stand for the entry and the global themselves, so the handler stays
    // valid after attend() returns.
    form_.onAccepted(entry, [this, &entry, &accepted] {
        // An uncertain answer is treated like a no.
        if (hasOperation(productionOrder_, entry.value()).isYes()) {
            accepted = entry.value();
            return Outcome::proceed;
        }
        entry.set(accepted);
        form_.focus(entry);
        return Outcome::stop;
    });
}

void OperationRange::reset()
{
    // Without a production order, both entries are emptied and no query is made.
    const auto range = productionOrder_.empty() ? std::nullopt : firstAndLastOperation(productionOrder_);
    controls_.first.variable().set(range ? range->text(0, 0) : "");
    controls_.last.variable().set(range ? range->text(0, 1) : "");
    // Must follow the entries, so that a later refusal falls back to the new range and not to that
    // of the previous order.
    globals().trfFromOperNo = controls_.first.value();
    globals().trfToOperNo = controls_.last.value();
}

} // namespace qarvo
