#include "documents/movement/material_line_form.h"
#include "documents/quantities.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/siblings/pickers.h"
#include "returns/materials/material_return.h"

namespace qarvo {
namespace {

const MaterialLineKind returnLine{
    .procedure = "FReturnMaterialtoWHDtl",
    .accessKeyList = "Access|SecondaryQty|UnitID|Extra Field",
    .extraFields = {"Return Material to Warehouse"},
    .source = {allOperations, "Return Material", "Return Material"},
    .targetLotPlaces = 2,
};

/// Of the line's item at its from-location, at the header's date and time. A stored line has been deducted.
std::optional<Decimal> stockAtMomentOf(const INTransHdr& header, const INTransDtl& line)
{
    return sql::ask<Decimal>("select DBA.MF_StockOnHand($1, $2, $3, $4, $5, 1)",
                             {line.ItemID, line.LocationID, line.PeriodID, header.TrDate, header.TrTime});
}

class ReturnLineForm final : public MaterialLineForm {
public:
    explicit ReturnLineForm(MaterialLineWindow& window) : MaterialLineForm(returnLine, window)
    {
        hide({window.usePlan, window.figures}, Reason::setUp);
        addLookup(window.lookUpItem, buffer<INItem>().ItemID, selectItemProduction2);
    }

private:
    Outcome setUp() override
    {
        if (MaterialLineForm::setUp() == Outcome::stop)
            return Outcome::stop;
        if (!isInserting())
            stock_ = stockOnHand();
        // A line that was entered without lots, where stock may go negative, can be in any unit.
        if (takesLots()) {
            line_.UnitID = item().Inventory_Unit;
            line_.QT = line_.Qty;
        }
        return Outcome::proceed;
    }

    Outcome takeItem() override
    {
        INItem item;
        if (!findItem(item))
            return refuseEntry();
        const Decimal stock = stockOnHand();
        if (stock <= 0) {
            message("StockOnHand of ItemID = " + line_.ItemID + " on LocationID = " + line_.LocationID +
                        " and PeriodID = " + line_.PeriodID.get().asText() + " is empty",
                    "Transfer Material", MessageIcon::exclamation);
            return refuseEntry();
        }
        if (!linkToPlan() || !adopt(item))
            return refuseEntry();
        stock_ = stock;

        if (takesLots())
            line_.QT = 0;
        else
            proposeWhatWasNotUsed();
        if (takeQuantity() == Outcome::stop)
            return Outcome::stop;
        if (line_.Qty > stock_ && !fromLocation().allowsNegativeStock())
            return refuseQuantity(texts::notEnough("Item", stock_, item.Inventory_Unit));
        return Outcome::proceed;
    }

    void proposeWhatWasNotUsed()
    {
        MF_OrderDtlMat planned;
        if (line_.planKey().isEmpty() || !planned.fetch(line_.planKey()))
            return;
        if (const Decimal unused = planned.Qty_Transferred - planned.Qty_Act; unused > 0)
            line_.QT = unused;
        if (!item().isMeasuredByVolume())
            line_.UnitID = planned.UnitID;
    }

    /// A quantity above the stock or the plan passes here, and is refused on OK.
    Outcome takeQuantity() override
    {
        if (!convertQuantity())
            return refuseEntry();
        line_.Minus_ = line_.Qty > stock_ && fromLocation().allowsNegativeStock() ? 1 : 0;
        return Outcome::proceed;
    }

    /// Returns take back no more of a planned material than it has had transferred.
    Outcome requireWithinPlan()
    {
        const Verdict exceeds = exceedsPlan();
        if (exceeds.isNo())
            return Outcome::proceed;
        if (exceeds.isYes())
            message("Quantity return over estimate", "Material Issue", MessageIcon::information);
        focus(window_.quantity.entered);
        return Outcome::stop;
    }

    [[nodiscard]] Verdict exceedsPlan() const
    {
        MF_OrderDtlMat planned;
        if (line_.planKey().isEmpty())
            return Verdict(false);
        if (const Found found = planned.fetch(line_.planKey()); !found)
            return Verdict(found.failed() ? std::nullopt : std::optional(false));
        // What the stored line takes back of this plan has been deducted already.
        const bool isBookedOnPlan = line_.storedValue(line_.planKey()) == line_.planKey().get();
        const Decimal added = line_.Qty - (isBookedOnPlan ? bookedQuantity() : Decimal());
        const std::optional<Decimal> inPlansUnit = convertUnit(item(), item().Inventory_Unit, planned.UnitID, added);
        return Verdict(inPlansUnit ? std::optional(*inPlansUnit > planned.Qty_Transferred) : std::nullopt);
    }

    Outcome takeUnit() override { return takeQuantity(); }

    [[nodiscard]] Decimal availableQuantity() const override { return stock_; }

    Outcome takeOk() override
    {
        if (requireUnapproved(texts::cannotSaveApprovedLine) == Outcome::stop)
            return Outcome::stop;
        const std::optional<Decimal> stock = stockAtMomentOf(header_, line_);
        if (stock && *stock + bookedQuantity() >= line_.Qty)
            return requireWithinPlan();
        if (stock)
            message("Quantity return over estimate", "Material Issue", MessageIcon::information);
        focus(window_.quantity.entered);
        return Outcome::stop;
    }

    Decimal stock_;
};

} // namespace

void fReturnMaterialtoWHDtl()
{
    MaterialLineWindow window;
    ReturnLineForm(window).run();
}

} // namespace qarvo
