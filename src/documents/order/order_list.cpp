/*
 * Shows the orders of one kind as a list with its own columns, reports and filter. describe()
 * translates the kind for the base class, and the constructor of OrderList then sets up the
 * browse. Both work on the thread's PSTransHdr and QZTrType buffers, so the browse, the report
 * parameters and the sort choices all refer to the same fields.
 */
#include "documents/order/order_list.h"

#include "common/user_ranges.h"
#include "documents/period_lock.h"
#include "platform/classes/session.h"
#include "platform/records/transaction_types.h"
#include "platform/siblings/renumbering.h"

namespace qarvo {
namespace {

// A free function, because its result goes to the base constructor, before the members of
// OrderList exist.
ListKind describe(const OrderListKind& kind)
{
    const auto& order = buffer<PSTransHdr>();
    Record::Fields bound{order.SiteID,
                         order.Sys,
                         order.ProjectID,
                         order.EntityID,
                         order.TrType,
                         order.XRPeriod,
                         order.SuppID,
                         order.CurrencyID,
                         order.NetAmt,
                         order.ControlTotal,
                         buffer<QZTrType>().Description};
    // The kind's fields come on top of the common ones, ten of the order and the description of
    // its type.
    bound.insert(bound.end(), kind.moreBoundFields.begin(), kind.moreBoundFields.end());
    return {.procedure = kind.procedure,
            .title = kind.title,
            .accessKeyList = kind.accessKeyList,
            .transCode = transCode::orderList,
            .form = kind.form,
            .renumber = changeTrNoPs,
            .reports = {.reportID = kind.reportID,
                        .furtherReportIDs = kind.furtherReportIDs,
                        .title = kind.title,
                        .permissionSection = std::string(section::orders),
                        .boundFields = std::move(bound)},
            .sortChoices = kind.sortChoices};
}

class OrderList final : public ApprovableList {
public:
    explicit OrderList(const OrderListKind& kind)
        : ApprovableList(describe(kind), buffer<PSTransHdr>(), section::orders, kind.approval)
    {
        auto& type = buffer<QZTrType>();
        // A row has to pass three tests: the kind's codes, the user's ranges and the user's right
        // to its transaction type. The join fills the type buffer, whose description the reports
        // bind.
        browse_.setUp({.from = order_,
                       .joins = {{type, matches(type.TrType, order_.TrType)}},
                       .where = isOfKind(kind.codes) && inUserRanges(order_.SiteID, order_.EntityID, order_.PeriodID) &&
                                userMayUse(order_.TrType),
                       .columns = columns(kind.moreColumns),
                       .sortedBy = &order_.TrDate,
                       .searchedBy = &order_.TrNo});
        // A kind that leaves createInBatch null gets neither the button nor its right and action.
        if (kind.createInBatch) {
            window_.createOrders.show(true, Reason::setUp);
            rights_.hides("Create Trf Order", {window_.createOrders});
            addAction(window_.createOrders, kind.createInBatch);
        }
    }

private:
    // The first two conditions are the same for every kind. The last two come from its codes, so
    // kinds that differ in either code share no row.
    [[nodiscard]] Sql isOfKind(KindCodes codes) const
    {
        return is(order_.TransCode, transCode::order) && is(order_.OrderToSiteID, manufacturing) &&
               is(order_.PS_, codes.ps()) && is(order_.InvDiscChanged, codes.invDiscChanged());
    }

    [[nodiscard]] std::vector<ListColumn> columns(const std::vector<ListColumn>& more) const
    {
        std::vector<ListColumn> all = leadingColumns();
        all.push_back({"Manual Ref.", order_.TrManualRef, {}, 16});
        all.push_back({"Other Ref.", order_.TrManualRef2, {}, 12});
        // With two columns in `more`, these become the third and fourth after the leading ones,
        // and the locations the fifth and sixth.
        all.insert(all.end(), more.begin(), more.end());
        all.push_back({"From LocationID", order_.IntransitLocID});
        all.push_back({"To LocationID", order_.DestinationLocID});
        return all;
    }

    // The order is only marked and its row stays in the table, which is why orderSortChoices() can
    // offer Void as a sort field.
    void makeVoid() override
    {
        order_.Void_ = 1;
        static_cast<void>(order_.writeRow());
    }

    PSTransHdr& order_ = buffer<PSTransHdr>();
    PeriodLock periodLock_{
        *this, PeriodLock::Decided::onEveryEvent, {window_.insert, window_.remove, window_.makeVoid}};
};

} // namespace

void runOrderList(const OrderListKind& kind)
{
    OrderList(kind).run();
}

// The choices point at fields of the thread's PSTransHdr, so they suit only a list that browses
// that buffer.
std::vector<SortChoice> orderSortChoices(std::string entity, std::string destination)
{
    const auto& order = buffer<PSTransHdr>();
    return {{std::move(entity), order.EntityID},
            {"Date", order.TrDate},
            {"No", order.TrNo},
            {"From Location", order.IntransitLocID},
            {std::move(destination), order.DestinationLocID},
            {"Manual Ref", order.TrManualRef},
            {"Void", order.Void_},
            {"Printed", order.Printed}};
}

} // namespace qarvo
