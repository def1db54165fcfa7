#pragma once

#include "platform/data/sql.h"

/// What the other modules do for our documents. Where there is no answer, the failure has been shown.
namespace qarvo {

/// Whether the document's approval is complete. The section is "PS" for an order and "IN" for a movement.
Verdict getDetailApproved(const std::string& siteID, int sys, std::string_view section);

/// Draws the type's next number. Call it in the transaction that stores the number, so that none is lost.
[[nodiscard]] std::optional<std::string> inGetNewTrNo(const std::string& trType, int periodID);

/// The same unit gives the same quantity; an empty or unknown unit gives 0.
[[nodiscard]] std::optional<Decimal> inGetConvUnit(const std::string& unitSetID, const std::string& fromUnit,
                                                   const std::string& toUnit, const Decimal& quantity);

[[nodiscard]] bool inPost(const std::string& siteID, int sys);

/// Writes a row of the server's exception log.
[[nodiscard]] bool logException(const std::string& text, const std::string& section, const std::string& kind,
                                const std::string& document);

} // namespace qarvo
