#pragma once

#include "platform/records/locations.h"
#include "platform/records/movements.h"

/// The update forms of one lot of the stored material line in the thread's buffer. The line's lots may add up to
/// `available`; the server stores their total as the line's quantity. For a line that fulfils an order,
/// what it still lacks is proposed.
namespace qarvo {

/// One of the lots that the from-location holds.
void fInTransLot(bool fulfilsOrder, const Decimal& available);
/// A lot, new or known, that the goods become at the to-location.
void fInTransLot2(bool fulfilsOrder, const Decimal& available);

/// The line number under which a line's lots are filed.
[[nodiscard]] int lotLineNo(const INTransDtl& line, const INLocation& from, const INLocation& to);

} // namespace qarvo
