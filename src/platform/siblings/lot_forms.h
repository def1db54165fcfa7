#pragma once

#include "platform/records/locations.h"
#include "platform/records/movements.h"

/// The update forms of one lot of the stored material line in the thread's buffer. The line's lots may add up to
/// `available`; the server stores their total as the line's quantity. With `orderMode` 1 the line fulfils an order,
/// and what it still lacks is proposed. The first two arguments mean nothing to a movement.
namespace qarvo {

/// One of the lots that the from-location holds.
void fInTransLot(short, short, short orderMode, const Decimal& available);
/// A lot, new or known, that the goods become at the to-location.
void fInTransLot2(short, short, short orderMode, const Decimal& available);

/// The line number under which a line's lots are filed.
[[nodiscard]] int lotLineNo(const INTransDtl& line, const INLocation& from, const INLocation& to);

} // namespace qarvo
