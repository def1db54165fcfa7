#pragma once

#include "platform/classes/window_manager.h"
#include "platform/data/sql.h"

namespace qarvo {

/// Fills a drop from a query whose rows are a code and, if the code is not to be shown itself, a text. The query is
/// asked for after every event and sent again when it has changed, so the choices follow what it depends on.
/// It never chooses a row by itself.
class LookupDrop final : public WindowComponent {
public:
    LookupDrop(WindowManager& manager, Drop& drop, std::function<Sql()> query);

    /// Brings the choices up to date now, for code that needs the drop's text before the window opens.
    void refresh();

private:
    void open() override { refresh(); }
    void afterEvents() override { refresh(); }
    void reset() override;

    Drop& drop_;
    std::function<Sql()> query_;
    Sql loaded_;
};

} // namespace qarvo
