#pragma once

#include "common/rights.h"
#include "platform/classes/list_browse.h"
#include "platform/records/document.h"
#include "platform/siblings/remarks.h"
#include "windows/remarks_panel.h"

namespace qarvo {

/// The numbered remarks of an order or of one of its lines. The list follows the record's key, also from one record
/// of a batch to the next, and obeys the rights that govern remarks. Locking is the form's business.
class Remarks {
public:
    Remarks(WindowManager& form, RemarksPanel& panel, const DocumentHeader& order, Rights& rights);
    Remarks(WindowManager& form, RemarksPanel& panel, const DocumentLine& line, Rights& rights);

    [[nodiscard]] bool exist() const { return list_.hasRows(); }

    /// For a line form's discard(): a line that was never stored takes no remarks along by itself.
    [[nodiscard]] bool discard();

private:
    /// `table` also names the owner of the remarks in the host context, where `editor` looks for it.
    Remarks(WindowManager& form, RemarksPanel& panel, Rights& rights, std::function<RemarkTable()> table,
            void (*editor)());

    std::function<RemarkTable()> table_;
    ListBrowse list_;
};

} // namespace qarvo
