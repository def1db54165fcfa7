/*
 * Builds a window of a search bar, a list and two buttons, and runs it until the user selects or
 * leaves. The constructor does all the wiring before run() opens the window. Highlighting a row
 * already puts it into the caller's records, so selecting only has to close with "completed".
 */
#include "platform/classes/picker.h"

#include "platform/data/conditions.h"

namespace qarvo {
namespace {

struct PickerWindow : Window {
    Group searching;
    SearchBar search;
    List rows{"Rows"};
    Button select{"&Select"}, exit{"Exit"};

    explicit PickerWindow(std::string title) : Window(std::move(title))
    {
        layout(Column{searching(search.layout()), rows, Row{select, stretch, exit}});
    }
};

class PickerManager final : public WindowManager {
public:
    explicit PickerManager(Picker picker)
        : WindowManager(picker.procedure, window_), window_(picker.title), onHighlight_(std::move(picker.onHighlight))
    {
        browse_.setUp(std::move(picker.list));
        // The field is both the column and the value to look for. The condition has to be built
        // before the window opens, because loading the list overwrites the records.
        if (picker.key && !picker.key->isEmpty())
            browse_.startAt(is(*picker.key, *picker.key) && picker.keyScope);
        if (picker.hasLocator)
            browse_.initSearch(window_.search, std::move(picker.sortChoices));
        if (picker.savesFormat)
            browse_.saveBrowseFormat();
        window_.searching.show(picker.hasLocator);
        window_.select.show(request() == Request::select);

        browse_.initActivate(window_.select);
        setDefaultButton(window_.select);
        setCancelButton(window_.exit);
        onNewSelection(window_.rows, &PickerManager::highlight);
        onAccepted(window_.select, [this] { close(Response::completed); });
        focus(window_.rows);
    }

private:
    void highlight()
    {
        // Decided anew at each selection event, since a search or a reload can leave the list
        // empty.
        window_.select.enable(request() == Request::select && browse_.hasRows());
        if (onHighlight_ && browse_.hasRows())
            onHighlight_();
    }

    // Declared before browse_, whose initializer binds to this window's list.
    PickerWindow window_;
    ListBrowse browse_{*this, window_.rows};
    std::function<void()> onHighlight_;
};

} // namespace

void run(Picker picker)
{
    PickerManager(std::move(picker)).run();
}

} // namespace qarvo
