#include "common/user_ranges.h"
#include "documents/order/order_form.h"
#include "platform/classes/messages.h"
#include "returnorders/materials/approval.h"
#include "returnorders/materials/material_return_order.h"

namespace qarvo {
namespace {

OrderFormKind kind()
{
    return {.procedure = "FReturnOrder",
            .title = "Production Return Order",
            .codes = {Direction::toWarehouse, Goods::materials},
            .approval = materialReturnOrderApproval(),
            .lineForm = fReturnOrderDtl,
            .movementsCaption = "&Returned",
            .fromChoice = LocationChoice::production,
            .toChoice = LocationChoice::warehouse};
}

class ReturnOrderForm final : public OrderForm {
public:
    explicit ReturnOrderForm(OrderWindow& window) : OrderForm(window, kind()) {}

private:
    Outcome setUp() override
    {
        openRequestEntry(!isInserting() && !hasLines());
        return OrderForm::setUp();
    }

    [[nodiscard]] bool suits(const OrderLocation& end, const INLocation& location) const
    {
        INWarehouse warehouse;
        return (&end == &from_ ? location.isInProduction() : location.isInWarehouse()) && !location.isBlocked() &&
               warehouse.fetch(location.WarehouseID) && isInUsersRange(warehouse);
    }

    Outcome takeLocation(OrderLocation& end) override
    {
        if (requireNoLines(end) == Outcome::stop || requireDifferentEnds(end) == Outcome::stop)
            return Outcome::stop;
        if (INLocation location; location.fetch(end.id()) && suits(end, location))
            end.takeAsGood(location);
        else
            end.clear();
        if (hasRoute())
            openRequestEntry();
        return Outcome::proceed;
    }

    Outcome takeRequest() override
    {
        if (order_.productionRequest().empty() || !hasRoute() || !hasLines())
            return OrderForm::takeRequest();
        lastRequest_.restore();
        return refuse("It cannot be changed", MessageIcon::error);
    }
};

} // namespace

void fReturnOrder()
{
    OrderWindow window;
    ReturnOrderForm(window).run();
}

} // namespace qarvo
