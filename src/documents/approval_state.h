#pragma once

#include "platform/classes/request.h"
#include "platform/records/document.h"

namespace qarvo {

/// What the server says of a document's approval now, whatever its record held when it was read.

Verdict approvalIsComplete(const DocumentHeader& header, std::string_view section);
/// `approvers` is any record of the table that holds the document's approvers.
Verdict someoneHasSigned(const DocumentHeader& header, const ApproverRow& approvers);

/// Stops with the refusal if the approval is complete, and stops too if the server could not say.
[[nodiscard]] Outcome requireUnapproved(const DocumentHeader& header, std::string_view section,
                                        const std::string& refusal);
/// The same before a line or a lot is inserted or deleted. Other requests pass.
[[nodiscard]] Outcome requireUnapprovedFor(Request request, const DocumentHeader& header, std::string_view section);

namespace texts {
inline constexpr const char* cannotSaveApprovedLine = "Cannot insert/update approved transaction detail";
} // namespace texts

} // namespace qarvo
