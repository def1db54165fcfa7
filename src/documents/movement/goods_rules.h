#pragma once

#include "platform/classes/list_browse.h"
#include "platform/records/movements.h"
#include "platform/records/production.h"
#include "windows/movement_window.h"

namespace qarvo {

/// What a header form does differently for materials and for tools, whichever way they travel.
struct GoodsRules {
    bool (*mayMoveFor)(const MF_OrderHdr& productionOrder);
    void (*orderPicker)(const std::string& kind, Date upTo);
    /// Has the server make the lines from what is outstanding of the movement's order, unless there are lines already.
    bool (*copyOrderLines)(const INTransHdr& movement);
    /// Beyond what an approval locks on every movement.
    Controls (*lockedByApproval)(MovementWindow& window);
};

extern const GoodsRules materialRules;
extern const GoodsRules toolRules;

[[nodiscard]] std::vector<ListColumn> toolColumns(const INTransDtl& line);

} // namespace qarvo
