/*
 * Shows the movements of one kind in a list, for materials or for tools, and offers the actions on
 * the selected one. describe() turns the kind into what the base list needs, and source() gives
 * the columns and conditions that both lists share. Each derived constructor adds its own part
 * before it hands the source to browse_. The selected movement is in the shared header buffer,
 * from which posting, voiding and the reports take it.
 */
#include "documents/movement/movement_list.h"

#include "common/movement_conditions.h"
#include "common/user_ranges.h"
#include "documents/movement/posting.h"
#include "documents/period_lock.h"
#include "platform/classes/session.h"
#include "platform/records/production.h"
#include "platform/siblings/renumbering.h"

namespace qarvo {
namespace {

// Runs before the base is constructed, so it fetches the buffer itself instead of using movement_.
// It must be taken by reference: the bound fields refer to the buffer and follow the selected row,
// while those of a copy would be gone on return.
ListKind describe(const MovementListKind& kind)
{
    const auto& movement = buffer<INTransHdr>();
    Record::Fields bound{movement.SiteID, movement.Sys, movement.EntityID, movement.Mf, movement.MfRet};
    bound.insert(bound.end(), kind.moreBoundFields.begin(), kind.moreBoundFields.end());
    return {.procedure = kind.procedure,
            .title = kind.title,
            .accessKeyList = kind.accessKeyList,
            .transCode = kind.transCode,
            .form = [form = kind.form] { form(0); },
            .renumber = changeTransactionNo,
            .reports = {.reportID = kind.reportID,
                        .furtherReportIDs = kind.furtherReportIDs,
                        .title = kind.reportTitle,
                        .printTitle = kind.printTitle,
                        .permissionSection = std::string(section::movements),
                        .boundFields = std::move(bound)},
            .sortChoices = kind.sortChoices,
            .captions = kind.captions};
}

class MovementList : public ApprovableList {
protected:
    MovementList(const MovementListKind& kind, PeriodLock::Decided lockDecided)
        : ApprovableList(describe(kind), buffer<INTransHdr>(), section::movements, kind.approval),
          periodLock_(*this, lockDecided, {window_.insert, window_.remove})
    {
    }

    // A movement is listed only if all three conditions hold: it is of this direction and these
    // goods, lies in the user's ranges, and has a type that the user may use or none. The kind's
    // own references stand between the order number and the other references.
    [[nodiscard]] ListSource source(const MovementListKind& kind, Goods goods) const
    {
        std::vector<ListColumn> columns = leadingColumns();
        columns.push_back({"Order No", movement_.OrderNo, {}, 11});
        columns.insert(columns.end(), kind.references.begin(), kind.references.end());
        columns.insert(columns.end(), {{"Other Ref.", movement_.TrManualRef2, {}, 12},
                                       {"Other Ref. 2", movement_.TaxInvoiceNo, {}, 12},
                                       {"From Location", movement_.LocationID},
                                       {"To Location", movement_.LocationID2}});
        return {.from = movement_,
                .where = documentsOf(transCode::movement, {kind.direction, goods}) &&
                         inUserRanges(movement_.SiteID, movement_.EntityID, movement_.PeriodID) &&
                         userMayUseOrHasNo(movement_.TrType),
                .columns = std::move(columns),
                .sortedBy = &movement_.TrDate,
                .searchedBy = &movement_.TrNo};
    }

    INTransHdr& movement_ = buffer<INTransHdr>();

private:
    PeriodLock periodLock_;
};

// Materials are posted as well as approved, and their cost is subject to a right. Tools have
// neither here.
class MaterialMovementList final : public MovementList {
public:
    // The period lock is decided again on every event, whereas the tool list settles it once at
    // opening.
    explicit MaterialMovementList(const MovementListKind& kind) : MovementList(kind, PeriodLock::Decided::onEveryEvent)
    {
        ListSource list = source(kind, Goods::materials);
        // Makes the posted mark the third column. source() adds more than two columns itself, so
        // the position exists.
        list.columns.insert(list.columns.begin() + 2, iconColumn("P", movement_.Posted, Icon::yes, "Posted"));
        list.columns.push_back({"Qty Control Total", movement_.ControlTotal});
        list.columns.push_back({"Total Cost", movement_.NetAmt});
        // The source is moved away here, so every column has to be added before this line.
        browse_.setUp(std::move(list));

        // Without the right to see costs the sorting goes too, not just the column, since Total
        // Cost is among the sort choices for materials.
        rights_.hides("TotalCost", {window_.search.sorting});
        rights_.governs("TotalCost", [this](bool allowed) { browse_.showColumn(movement_.NetAmt, allowed); });

        window_.posting.show(true, Reason::setUp);
        // The buttons are shown for all first, and then taken from users without this right.
        rights_.hides("Post/Unpost", {window_.posting});
        addAction(window_.post, [this] { postMovement(movement_); });
        addAction(window_.unpost, [this] { unpostMovement(movement_); });
    }

private:
    // Post and Unpost take each other's place. An unapproved movement shows Post disabled, an
    // approved one shows it enabled, and a posted one shows Unpost, which works only while the
    // current period is open.
    void setRowButtons(bool found) override
    {
        MovementList::setRowButtons(found);
        // The posted mark counts only together with the approval. A movement that has the mark but
        // isn't approved shows Post, disabled.
        const bool posted = movement_.isApproved() && movement_.isPosted();
        window_.post.show(!posted);
        window_.post.enable(movement_.isApproved());
        window_.unpost.show(posted);
        window_.unpost.enable(posted && currentPeriodIsOpen());
    }

    // The base list decides when to void; only the way it is done differs between materials and
    // tools.
    void makeVoid() override { voidMaterialMovement(movement_); }
};

class ToolMovementList final : public MovementList {
public:
    explicit ToolMovementList(const MovementListKind& kind) : MovementList(kind, PeriodLock::Decided::atOpening)
    {
        ListSource list = source(kind, Goods::tools);
        auto& productionOrder = buffer<MF_OrderHdr>();
        // Links each movement to its production order by number, so that the kind's columns can
        // also refer to that order's fields.
        list.joins.push_back({productionOrder, matches(productionOrder.TrNo, movement_.OrderNo)});
        browse_.setUp(std::move(list));
    }

private:
    void makeVoid() override { voidToolMovement(movement_); }
};

} // namespace

void runMaterialMovementList(const MovementListKind& kind)
{
    // The list lives only for this call, and its period lock goes with it.
    MaterialMovementList(kind).run();
}

void runToolMovementList(const MovementListKind& kind)
{
    ToolMovementList(kind).run();
}

// The choices refer to fields of the shared buffer, not to a list, so a kind can be described
// before any list exists.
std::vector<SortChoice> materialMovementSortChoices()
{
    const auto& movement = buffer<INTransHdr>();
    return {{"EntityID", movement.EntityID},
            {"Date", movement.TrDate},
            {"No", movement.TrNo},
            {"From Location", movement.LocationID},
            {"To Location", movement.LocationID2},
            {"Total Cost", movement.NetAmt},
            {"Manual Ref", movement.TrManualRef},
            {"Void", movement.Void_},
            {"Printed", movement.Printed}};
}

} // namespace qarvo
