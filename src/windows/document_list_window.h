#pragma once

#include "platform/classes/list_browse.h"

#include <array>

namespace qarvo {

/// The list of any kind of document. What only some kinds offer is hidden until one of them shows it.
struct DocumentListWindow : Window {
    SearchBar search;
    List documents{"Documents"};
    /// Reached through the toolbar and the list's keys.
    Button insert{"&Insert"}, change{"&Change"}, remove{"&Delete"};

    Button preview{"Preview"}, approve{"&Approve"}, print{"&Print"}, reprint{"Re&print"};
    Group posting, furtherForms;
    Button post{"&Post"}, unpost{"&Unpost"};
    std::array<Button, 4> furtherPrints{Button{"Print2"}, Button{"Print3"}, Button{"Print4"}, Button{"Print5"}};
    Button createOrders{"Create Trf Order"};
    Button makeVoid{"&Void"}, changeNo{"Change No"}, exit{"E&xit"};

    explicit DocumentListWindow(std::string title) : Window(std::move(title))
    {
        layout(Column{search.layout(), documents,
                      Row{preview, approve, print, reprint, posting(Row{post, unpost}), createOrders, stretch, makeVoid,
                          changeNo},
                      Row{furtherForms(Row{furtherPrints[0], furtherPrints[1], furtherPrints[2], furtherPrints[3]}),
                          stretch, exit}});
        hide({approve, posting, furtherForms, createOrders, makeVoid}, Reason::setUp);
    }
};

} // namespace qarvo
