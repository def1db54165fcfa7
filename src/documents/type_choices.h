#pragma once

#include "platform/data/sql.h"

namespace qarvo {

/// The queries of a LookupDrop that offers transaction types (QZT) by their descriptions.

/// Those of a document family that the user may give a new document, and that meet a further condition.
[[nodiscard]] Sql typesForNewDocument(int transCode, const Sql& where);
/// One type alone, whoever may use it.
[[nodiscard]] Sql onlyType(const std::string& type);

} // namespace qarvo
