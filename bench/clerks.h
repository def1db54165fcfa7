#pragma once

#include "support/clerk.h"

namespace qarvo {

/// One way of the goods, with the order that asks for it and the movement that does it.
struct Road {
    std::string orderType;
    std::string from;
    std::string to;
    std::string movementType;
    std::string orderEntry;
};

inline const Road toProduction{"Transfer order", "WH1", "LINE1", "Transfer against an order", "Transfer Order No"};
inline const Road toWarehouse{"Return order", "LINE1", "WH1", "Return against an order", "Return Order No"};

/// In a list of orders. Answers the number of the new, approved order.
inline std::string orderGoods(Desk& list, const Road& road, const std::vector<std::string>& items)
{
    list.key(Key::insert).choose("Type", road.orderType);
    list.type("From Location ID", road.from).type("To Location  ID", road.to);
    for (const std::string& item : items)
        list.press("Insert").type("Item ID", item).type("Qty", "3").press("OK");
    return list.press("OK").press("Approve").selected("No");
}

/// In a list of movements: copies the order into a new one, approves and posts it.
inline void moveGoods(Desk& list, const Road& road, const std::string& order)
{
    list.key(Key::insert).choose("Transaction Type", road.movementType).type(road.orderEntry, order);
    list.press("OK").press("Approve").press("Post");
}

} // namespace qarvo
