#pragma once

namespace qarvo {

/// Lets a planner mark planned materials of production orders, and creates their transfer orders in one go.
void createTrfOrd();

} // namespace qarvo
