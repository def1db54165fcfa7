#pragma once

#include "database/server_rules.h"

namespace qarvo {

/// What the server said to a statement: its refusal, or nothing.
using Refusal = std::string;
inline const Refusal accepted;

/// A line as a line form sends it, in the inventory unit.
struct LineEntry {
    std::string item;
    std::string quantity = "1";
    int source = 0; ///< the order line, or the operation
    int planKey = 0;
    std::string toolNo = {};
};

/// The demo's clerk on a connection of his own, writing movements as the windows do. A movement is known by its Sys.
class Storekeeper : public Prompt {
public:
    explicit Storekeeper(const TestDatabase& database) : Prompt(database.as("clerk")) {}

    /// A numbered header of a demo type, against the order or the production order that the type asks for.
    int open(const std::string& type, const std::string& against, const std::string& from, const std::string& to,
             int period = 3);
    Refusal add(int movement, const LineEntry& line);
    Refusal addLot(int movement, int lineNo, const std::string& lot, int quantity);
    /// Changes every line of the movement.
    Refusal change(int movement, const std::string& assignments);
    Refusal approve(int movement);
    /// Calls a routine that takes the movement's key and then these arguments.
    Refusal call(const std::string& routine, int movement, const std::string& arguments = {});
    Refusal voidMovement(int movement) { return call("IN_Void", movement, "'clerk'"); }
    Refusal erase(int movement) { return refusal("delete from DBA.INTransHdr where Sys = $1", {movement}); }
};

class StockTest : public ServerTest {
protected:
    /// The closing balance without trailing zeros, or "none" when there is no row.
    std::string stock(const std::string& item, const std::string& location, int period = 3);
    /// Every place that holds something of a lot or tool unit, as in "CELL1 13, WHLOT 20".
    std::string whereIs(const std::string& item, const std::string& lot);
    std::string linesOf(int movement, const std::string& columns);
    int movementNumbered(const std::string& number);
    int orderLine(const std::string& order, const std::string& item);
    int plannedMaterial(const std::string& productionOrder, const std::string& item);

    Storekeeper clerk{database};
};

} // namespace qarvo
