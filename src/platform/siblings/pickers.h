#pragma once

#include "platform/data/sql.h"

/// The other modules' pickers. Each is called with a select request, opens at the row whose key the caller has left
/// in the thread's buffer, and leaves the chosen row there.
namespace qarvo {

struct ValueList;

enum class LocationChoice { warehouse = 1, production = 2, both = 3 };

/// INLocation::LocationID
void selectMfLocationTrf(LocationChoice choice);

// QZXRPeriod::XRPeriod
void selectPsQzXrPeriod();
void selectQzXrPeriodCom();

// INItem::ItemID
void tInItem();
/// All but tools.
void selectItemProduction2();
/// Tools only.
void selectMfInItemTransfrTool();

/// The production order's TrNo.
void selectProductionOrder();
/// The operation's OperNo.
void selectOperationNo(const std::string& orderNo);
/// The same window under another name, with fewer operations if need be.
void pickOperation(std::string procedure, const std::string& orderNo, const Sql& where = {},
                   std::function<void()> onHighlight = {});
/// The production request's TrNo.
void selectRequest();

void selectMfProject();
void selectMfWorkCenter();
void selectTool();
void tToolKit();
void tQzDeliveryMtd();

// The value lists of the extra fields, numbered 1 to 4, and the buffers in which they leave their row.
void tQzHeader(int list);
void tQzDetail(int list);
[[nodiscard]] ValueList& headerValueList(int list);
[[nodiscard]] ValueList& lineValueList(int list);

} // namespace qarvo
