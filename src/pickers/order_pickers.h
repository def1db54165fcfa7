#pragma once

#include "platform/runtime/calendar.h"

/// Pickers of transfer and return orders and their lines. Like all pickers, they leave the row in the thread's buffers.
namespace qarvo {

/// The lines of one order: PSTransDtl::LineNo.
void selectOperNoTransfer2(const std::string& siteID, int sys);

/// Material orders that still have something to move: PSTransHdr::TrNo. The kind is "P" or "S".
void selectTransferOrder(const std::string& kind, Date upTo);
/// The same for tool orders.
void selectTransferOrderTools(const std::string& kind, Date upTo);

} // namespace qarvo
