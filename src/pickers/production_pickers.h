#pragma once

#include <string>

/// Pickers of production orders, their operations and their locations.
namespace qarvo {

/// Approved, open production orders at a location: MF_OrderHdr::TrNo.
void selectProductionOrderTrf(const std::string& location);

/// The operations of a production order: MF_OrderDtl::OperNo.
void selectOperNoTransferPto(const std::string& orderNo);
/// The operations in the open transfer's range. The module's globals keep the key of the one last highlighted.
void selectOperNoTransfer();

/// The locations of the open movement's production order.
void selectMfLocationTrf2();

} // namespace qarvo
