/*
 * Edits one lot row of a material line and keeps its quantity within what the line may still take
 * and, when lots are taken, within what the chosen lot holds. LotForm reads the line from the
 * thread's INTransDtl buffer and edits the row in the INTransLot buffer. setUp works out the
 * ceiling, takeLot renews it whenever the lot changes, and checkQuantity holds the typed quantity
 * to it. The line must be in its buffer before either entry function is called, because both the
 * labels and the limits are read from there.
 */
#include "platform/siblings/lot_forms.h"

#include "platform/classes/messages.h"
#include "platform/classes/picker.h"
#include "platform/classes/session.h"
#include "platform/classes/update_form.h"
#include "platform/data/conditions.h"
#include "platform/records/stock.h"

#include <algorithm>

namespace qarvo {
namespace {

struct LotWindow : Window {
    Display<std::string> item{"Item ID:"}, location{"Location:"};
    Entry<std::string> lot{"&Lot ID:"};
    LookupButton lookUpLot{lot};
    Display<Decimal> most{"Available:"};
    Entry<Decimal> quantity{"&Quantity:", Picture::unsignedDecimal(4)};
    Display<std::string> unit{{}, Picture::text(5)};
    Button ok{"&OK"}, cancel{"&Cancel"};

    LotWindow()
    {
        layout(Column{Form{item, location, Row{lot, lookUpLot}, Row{most, stretch}, Row{quantity, unit, stretch}},
                      Row{stretch, ok, cancel}});
    }
};

enum class LotEnd { source, target };

/// What the line's stored lots add up to.
Decimal lotTotal(const INTransLot& lot)
{
    // The sum runs over the stored rows, so it includes the stored version of the row being
    // edited; setUp adds that back. SQL gives null for the sum of no rows.
    return sql::ask<Decimal>("select sum(QT) from DBA.INTransLot where SiteID = $1 and Sys = $2 and LineNo = $3",
                             {lot.SiteID, lot.Sys, lot.LineNo})
        .value_or(0);
}

class LotForm final : public UpdateForm {
public:
    LotForm(std::string procedure, LotEnd end, bool proposes, const Decimal& available)
        : UpdateForm(std::move(procedure), window_, buffer<INTransLot>()), end_(end), proposes_(proposes),
          available_(available)
    {
        window_.setTitle(end == LotEnd::source ? "Lot Taken" : "Lot Received");
        window_.item.set(line_.ItemID);
        window_.location.set(location());
        window_.unit.set(line_.InvUnitID);
        window_.lot.bind(lot_.LotID);
        window_.quantity.bind(lot_.QT);
        window_.lot.setRequired();
        window_.quantity.setRequired();
        // The ceiling guides typing only, so it is hidden when the row is just shown.
        window_.most.show(!isViewOnly());

        setButtons(window_.ok, window_.cancel);
        addLookup(window_.lookUpLot, buffer<VINLot>().LotID, [this] { pickLot(); });
        onAccepted(window_.lot, &LotForm::takeLot);
        // The check is registered for both events because a lot chosen later can lower the ceiling
        // below a quantity that was accepted before.
        onAccepted(window_.quantity, &LotForm::checkQuantity);
        onCheck(window_.quantity, &LotForm::checkQuantity);
    }

private:
    [[nodiscard]] const TextField& location() const
    {
        return end_ == LotEnd::source ? line_.LocationID : line_.LocationID2;
    }
    [[nodiscard]] Decimal storedQuantity() const { return lot_.storedValue(lot_.QT).asDecimal(); }

    void primeFields() override
    {
        INLocation from;
        INLocation to;
        from.fetch(line_.LocationID);
        to.fetch(line_.LocationID2);
        // lotTotal sums by these same three fields, so a new row must carry the shifted line
        // number that its sister lots have.
        lot_.SiteID = line_.SiteID;
        lot_.Sys = line_.Sys;
        lot_.LineNo = lotLineNo(line_, from, to);
    }

    Outcome setUp() override
    {
        // With 10 available and stored lots of 7, of which this row holds 3, the row may have 3 +
        // 3 = 6. The floor of 0 matters when the lots already exceed the limit: with 5 available
        // the row may still keep its 3.
        leftForLine_ = std::max(available_ - lotTotal(lot_), Decimal()) + storedQuantity();
        acceptedLot_ = lot_.LotID.value();
        window_.most.set(mostOfLot());
        return Outcome::proceed;
    }

    void pickLot() const
    {
        auto& lot = buffer<VINLot>();
        Sql where = is(lot.ItemID, line_.ItemID) && is(lot.LocationID, location()) && is(lot.PeriodID, line_.PeriodID);
        // Goods can only be taken from a lot with stock, whereas they may be received into one
        // that is empty.
        if (end_ == LotEnd::source)
            where = where && Sql{lot.EndQty.qualifiedName() + " > 0"};
        qarvo::run({.procedure = "SelectLot",
                    .title = "Select Lot",
                    .list = {.from = lot,
                             .where = where,
                             .columns = {{"Lot ID", lot.LotID}, {"Stock In Hand", lot.EndQty}},
                             .sortedBy = &lot.LotID},
                    .key = &lot.LotID});
    }

    /// As if this row were not there.
    [[nodiscard]] Decimal stockOfLot() const
    {
        VINLot balance;
        balance.fetch(line_.ItemID, line_.PeriodID, location(), lot_.LotID);
        // The stored quantity is added back only while the row still names its stored lot: a
        // balance of 4 with 3 stored counts as 7. For another lot the balance stands as it is.
        const bool isStoredLot = lot_.storedValue(lot_.LotID) == lot_.LotID.get();
        return balance.EndQty + (isStoredLot ? storedQuantity() : 0);
    }

    [[nodiscard]] Decimal mostOfLot() const
    {
        // Receiving is not bound by the lot's stock, and without a lot there is no stock to
        // compare yet.
        if (end_ == LotEnd::target || lot_.LotID.empty())
            return leftForLine_;
        // If the line leaves 6 and the lot holds 4, the answer is 4; a negative balance counts as
        // 0.
        return std::min(leftForLine_, std::max(stockOfLot(), Decimal()));
    }

    Outcome takeLot()
    {
        // Accepting the same lot again must not replace a quantity the user has typed with the
        // proposal below.
        if (lot_.LotID == acceptedLot_)
            return Outcome::proceed;
        if (end_ == LotEnd::source && !lot_.LotID.empty() && stockOfLot() <= 0) {
            warn("There is no lot " + lot_.LotID + " of " + line_.ItemID + " at " + location() + ".",
                 MessageIcon::exclamation);
            // The refused entry gives way to the last accepted lot, so the row and the ceiling
            // shown still belong together.
            lot_.LotID = acceptedLot_;
            return Outcome::stop;
        }
        acceptedLot_ = lot_.LotID.value();
        window_.most.set(mostOfLot());
        if (proposes_ && isInserting())
            lot_.QT = window_.most.value();
        return Outcome::proceed;
    }

    Outcome checkQuantity()
    {
        const Decimal most = window_.most.value();
        if (lot_.QT <= most)
            return Outcome::proceed;
        // The quantity is cut to the ceiling before the refusal, so 12 against a ceiling of 6
        // becomes 6 and passes when it is accepted again.
        lot_.QT = most;
        focus(window_.quantity);
        return refuse("Maximum available quantity = " + most.text() + " " + line_.InvUnitID, MessageIcon::information);
    }

    LotWindow window_;
    const INTransDtl& line_ = buffer<INTransDtl>();
    INTransLot& lot_ = buffer<INTransLot>();
    LotEnd end_;
    bool proposes_;
    Decimal available_;
    Decimal leftForLine_; ///< what the line's other lots leave of that
    std::string acceptedLot_;
};

} // namespace

void fInTransLot(bool fulfilsOrder, const Decimal& available)
{
    LotForm("FINTransLot", LotEnd::source, fulfilsOrder, available).run();
}

void fInTransLot2(bool fulfilsOrder, const Decimal& available)
{
    LotForm("FINTransLot2", LotEnd::target, fulfilsOrder, available).run();
}

int lotLineNo(const INTransDtl& line, const INLocation& from, const INLocation& to)
{
    return line.LineNo + (!from.tracksLots() && to.tracksLots() ? 1 : 0);
}

} // namespace qarvo
