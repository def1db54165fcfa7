#include "hardship/random_clerk.h"

#include "hardship/all_lists.h"
#include "platform/classes/objects_in_use.h"
#include "platform/data/connection.h"
#include "platform/runtime/calendar.h"

#include <algorithm>

namespace qarvo {

using Texts = std::vector<std::string>;
using Action = Input::Action;

FailureWatch::FailureWatch() : before_(objectsInUse().activeErrors.exchange(this)) {}

FailureWatch::~FailureWatch()
{
    objectsInUse().activeErrors = before_;
}

void FailureWatch::report(const SqlError& error)
{
    // A plain exception is a rule's, here where no site has rules of its own.
    if (error.state != "P0001" && !error.isRefusal()) {
        const std::scoped_lock lock(mutex_);
        failures_.insert(error.text);
    }
    ErrorClass::report(error);
}

bool FailureWatch::isFailure(const std::string& text) const
{
    const std::scoped_lock lock(mutex_);
    return failures_.contains(text);
}

/// Places, goods and production orders of the demo company that go together.
struct RandomClerk::Route {
    std::string store;
    std::string floor;
    Texts items;
    Texts productionOrders;
};

/// A list, and what its documents move.
struct RandomClerk::Workshop {
    void (*list)();
    const std::vector<Route>& routes;
    bool returns = false;
};

namespace {

const std::vector<RandomClerk::Route> materialRoutes{
    {"WH1", "LINE1", {"BOLT", "NUT", "STEEL"}, {"MO-1001", "MO-1002"}},
    {"WH1", "LINE1", {"BOLT", "WASHER", "RIVET", "PAINT", "TIMBER", "WIRE", "FREIGHT"}, {"MO-1002"}},
    {"WH1", "LINE2", {"CABLE", "MOTOR", "GASKET"}, {"RW-1009"}},
    {"WHNEG", "LINE1", {"BOLT", "STEEL", "PAINT"}, {"MO-1002"}},
    {"WHLOT", "CELL1", {"RESIN", "PAINT"}, {"MO-1003", "MO-1004"}},
    {"WH1", "CELL1", {"PAINT", "BOLT"}, {"MO-1003"}},
};

const std::vector<RandomClerk::Route> toolRoutes{
    {"TOOLCRIB", "CELL1", {"DRILL", "SAW", "DIE", "GAUGE"}, {"MO-1003", "MO-1004"}},
};

const std::vector<RandomClerk::Workshop> workshops{
    {tTransferOrder, materialRoutes},      {tTransferMaterialtoProd, materialRoutes},
    {tReturnOrder, materialRoutes, true},  {tReturnMaterialtoWH, materialRoutes, true},
    {tTransferOrderTools, toolRoutes},     {tTransferTools, toolRoutes},
    {tReturnOrderTools, toolRoutes, true}, {tReturnTools, toolRoutes, true},
    {tToolsRefurbishing, toolRoutes},
};

const std::map<std::string, Texts> usualTexts{
    {"Qty", {"1", "2", "3", "12"}},
    {"Quantity", {"1", "1", "1", "2", "0.5"}},
    {"Length", {"1", "0.5"}},
    {"Width", {"1", "0.2"}},
    {"Height", {"1", "0.1"}},
    {"Operation No", {"10", "10", "20"}},
    {"From Oper No", {"10"}},
    {"To Oper No", {"10", "20"}},
    {"Order Line No", {"1", "2"}},
    {"Lot ID", {"R-1", "R-2", "P-1", "P-2"}},
    {"Refurbish Tool Life", {"1", "2", "5"}},
    {"Shift", {"DAY", "NIGHT"}},
    {"Grade", {"A", "B"}},
    {"Work Center", {"WC-10"}},
    {"Work Center to", {"WC-10", "WC-30"}},
};

// clang-format off
const Texts hostileTexts{
    "", " ", "'", "''", "\"", "%", "_", "\\", "$1", "';drop table DBA.INItem;--", "<b>&amp;{{x}}</b>", "a|b", "&&", ":1",
    "x\ny", "\t", "Größe", "ボルト", "مسمار", "🔩🔩🔩🔩🔩🔩🔩🔩🔩🔩", "\U0010FFFF", "bolt", " BOLT", "0", "-1", "-0.0001",
    "0.0001", "0.00001", "1e9", "NaN", "1,5", "32768", "999999999", "2147483648", "99999999999", "999999999999999",
    "999999999999999.9999", "9999999999999999999", "-9999999999999999999", "31-02-2026", "29-02-2023", "00-00-0000",
    "01-01-0001", "31-12-9999", "24:00", "23:59", "00:00", "WHBLOCK", "WHQA", "WHFAR", "WHPRICE", "WH2", "LINEBLOCK",
    "LINENEG", "CELL2", "TOOLCRIB", "BOLT-OLD", "BOLT-SS", "DRILL", "RESIN", "TIMBER", "MO-1005", "MO-1006", "MO-1007",
    "MO-1008", "PTO-03-0001", "PTO-03-0004", "PTO-03-0006", "TTO-03-0001", "MT-03-0001", "REQ-2001", "REQ-2003",
    "KIT-CUT", "KIT-NEW", "004", "1", "3", "4", "30", "103"};

const Texts keyNames{"no key", "Tab", "Shift+Tab", "Enter", "Escape", "Ctrl+Enter", "Ctrl+Tab", "Ctrl+Shift+Tab", "F4",
    "F5", "F8", "Ctrl+F8", "Insert", "F2", "Delete", "Space", "Up", "Down", "PageUp", "PageDown", "Home", "End"};

const Texts actionNames{"hits", "hits Alt with", "clicks into", "presses", "chooses in", "selects a row of",
    "opens a row of", "clicks a header of", "moves a column of", "scrolls", "comes back", "closes it", "answers"};
// clang-format on

const ControlView& controlOf(const WindowView& window, ControlId id)
{
    return window.controls.at(static_cast<std::size_t>(id));
}

bool isField(const ControlView& control)
{
    return control.kind == ControlKind::entry || control.kind == ControlKind::drop || control.kind == ControlKind::memo;
}

bool isUsable(const ControlView& control)
{
    return control.shown && control.enabled && !control.readOnly &&
           (isField(control) || control.kind == ControlKind::button || control.kind == ControlKind::lookup ||
            control.kind == ControlKind::list || control.kind == ControlKind::tick);
}

ControlId findUsable(const WindowView& window, const std::string& name)
{
    for (ControlId id = 0; id < std::ssize(window.controls); ++id)
        if (controlOf(window, id).name == name && isUsable(controlOf(window, id)))
            return id;
    return noControl;
}

bool has(const WindowView& window, const std::string& name)
{
    return std::any_of(window.controls.begin(), window.controls.end(),
                       [&](const ControlView& control) { return control.name == name; });
}

Input hit(Key key, std::optional<std::string> typed = {})
{
    return {.key = key, .index = 20, .typed = std::move(typed)};
}

} // namespace

int RandomClerk::visitAList(int mostActions)
{
    // In turn, so that a short run sees them all, and clerks who start together keep meeting.
    workshop_ = &workshops[visits_++ % workshops.size()];
    route_ = &oneOf(workshop_->routes);
    carelessness_ = oneOf<int>({2, 5, 10, 20, 50});
    errands_.clear();

    Clerk clerk(user_);
    if (chance(6))
        clerk.context.currentPeriod = clerk.context.period1 = clerk.context.period2 = 1 + below(4);
    clerk.context.immediateApprove = chance(30);
    const int done = work(clerk.open(workshop_->list), mostActions);
    // Some forms start a list of their own.
    return done + work(clerk.lastStarted(), std::min(10, mostActions - done));
}

int RandomClerk::work(Desk desk, int mostActions)
{
    int done = 0;
    // He answers what he is asked before he goes.
    for (; desk.isOpen() && ((done < mostActions && fileError_.empty()) || desk.hasMessage()); ++done) {
        const Scene scene = desk.scene();
        const Input input = nextInput(scene);
        note(scene, input);
        desk.send(input);
    }
    return done;
}

Input RandomClerk::nextInput(const Scene& scene)
{
    if (scene.message || scene.printout)
        return {.action = Action::answer, .index = chance(80) ? 1 : 0};
    const WindowView& window = *scene.windows.back();
    const auto [known, isNew] = errands_.try_emplace(window.id);
    if (isNew)
        ++seen_[window.procedure];
    Errand& errand = known->second;
    if (chance(carelessness_))
        return anything(window);
    if (errand.empty())
        errand = plan(window);
    while (!errand.empty())
        if (const std::optional<Input> input = carryOut(window, errand))
            return *input;
    return anything(window);
}

// Errands

RandomClerk::Errand RandomClerk::plan(const WindowView& window)
{
    if (has(window, "Documents"))
        return planForList();
    if (has(window, "Rows"))
        return {{Step::openRow, "Rows"}, {Step::leave}};
    return planForForm(window);
}

RandomClerk::Errand RandomClerk::planForList()
{
    route_ = &oneOf(workshop_->routes);
    Errand errand{chance(45) ? Step{Step::press, "Insert"} : Step{Step::selectRow, "Documents"}};
    if (chance(35))
        errand.push_back({Step::openRow, "Documents"});
    const std::vector<std::pair<const char*, int>> buttons{
        {"Create Trf Order", 8}, {"Change No", 15}, {"Approve", 65}, {"Post", 60}, {"Print", 25},
        {"Reprint", 10},         {"Preview", 10},   {"Unpost", 20},  {"Void", 20}, {"Delete", 15}};
    for (const auto& [button, percent] : buttons)
        if (chance(percent))
            errand.push_back({Step::press, button});
    return errand;
}

RandomClerk::Errand RandomClerk::planForForm(const WindowView& window)
{
    Errand errand;
    for (const ControlView& control : window.controls)
        if (isField(control) || (control.kind == ControlKind::tick && chance(10)))
            errand.push_back({isField(control) ? Step::fillIn : Step::press, control.name});
    if (has(window, "Process"))
        for (const char* button : {"Process", "Select All", "Create Trf Order"})
            errand.push_back({Step::press, button});
    planLines(window, errand);
    errand.push_back({Step::press, "OK"});
    if (chance(70))
        errand.push_back({Step::leave});
    return errand;
}

void RandomClerk::planLines(const WindowView& window, Errand& errand)
{
    if (has(window, "Lots") || (has(window, "ADD") && chance(has(window, "Lines") ? 90 : 15)))
        errand.push_back({Step::press, "ADD"});
    if (has(window, "Lines")) {
        for (int count = below(3); count > 0; --count)
            errand.push_back({Step::openRow, "Lines"});
        for (int count = chance(75) ? 1 + below(2) : 0; count > 0; --count)
            errand.push_back({Step::press, "Insert"});
    }
    for (const char* button : {"Edit", "Delete", "Write Off", "Substitute", "Transferred", "Returned", "Issued",
                               "Edit Extra Fields", "Approve", "Unapprove"})
        if (has(window, button) && chance(15))
            errand.push_back({Step::press, button});
}

/// The next input that the errand's first step takes; nothing if it takes no more.
std::optional<Input> RandomClerk::carryOut(const WindowView& window, Errand& errand)
{
    const Step step = errand.front();
    errand.pop_front();
    if (step.verb == Step::leave)
        return hit(Key::escape);
    if (has(window, "Documents") && (step.control == "Insert" || step.control == "Delete"))
        return hit(step.control == "Insert" ? Key::insert : Key::remove);

    const ControlId id = findUsable(window, step.control);
    if (id == noControl)
        return std::nullopt;
    const ControlView& control = controlOf(window, id);
    const std::vector<ControlId> tabs = tabsBefore(window, id);
    if (step.verb == Step::fillIn && window.focus != id) {
        const bool isWanted = control.required || !sensibleText(control.name).empty() ||
                              (control.kind == ControlKind::drop && (control.current < 0 || control.text.empty()));
        if (!isWanted && !chance(tabs.empty() ? 8 : 3))
            return std::nullopt;
    }
    // Getting there takes an action of its own, unless the window keeps him away for good.
    if ((!tabs.empty() || (step.verb == Step::fillIn && window.focus != id)) && chance(95)) {
        errand.push_front(step);
        return Input{.action = Action::focus, .control = tabs.empty() ? id : tabs.front()};
    }

    if (step.verb == Step::fillIn)
        return window.focus == id ? fillIn(window, id) : std::nullopt;
    if (step.verb == Step::press || !control.list)
        return Input{.action = Action::press, .control = id};
    int row = below(std::ssize(*control.list->rows));
    if (step.control == "Documents" && step.verb == Step::openRow)
        row = control.list->selected;
    else if (step.control == "Documents" && chance(50)) // the newest, which a colleague may still have open
        row = static_cast<int>(control.list->rows->size()) - 1;
    return Input{
        .action = step.verb == Step::openRow ? Action::activateRow : Action::selectRow, .control = id, .index = row};
}

std::optional<Input> RandomClerk::fillIn(const WindowView& window, ControlId id)
{
    const ControlView& field = controlOf(window, id);
    if (field.kind == ControlKind::drop)
        return Input{.action = Action::choose, .control = id, .index = below(std::ssize(field.choices))};
    if (chance(carelessness_))
        return hit(Key::tab, hostileText());
    const std::string text = sensibleText(field.name);
    if (findUsable(window, "Look up " + field.name) != noControl && (text.empty() || text == "?" || chance(15)))
        return hit(Key::lookup);
    if (!text.empty())
        return hit(Key::tab, text);
    if (field.text.empty())
        return hit(Key::tab, "N-" + std::to_string(below(1000)));
    return std::nullopt;
}

/// Empty for an entry that he usually leaves alone, and "?" for one that he looks up.
std::string RandomClerk::sensibleText(const std::string& entry)
{
    if (const auto usual = usualTexts.find(entry); usual != usualTexts.end())
        return oneOf(usual->second);
    if (entry.ends_with(" ID") && (entry.starts_with("From Location") || entry.starts_with("To Location")))
        return entry.starts_with("From") == workshop_->returns ? route_->floor : route_->store;
    if (entry == "Item ID" || entry == "Tool ID")
        return oneOf(route_->items);
    if (entry == "Production Order No" || (entry == "Prod. Order No" && chance(60)))
        return oneOf(route_->productionOrders);
    if (entry.starts_with("Prod Order Date"))
        return Date::today().plusDays(entry.ends_with("to") ? 0 : -90).text();
    if (entry == "No" || entry == "Transaction No" || entry == "Change with TRNo")
        return "H-" + std::to_string(below(5000));
    const bool isLookedUp = entry.ends_with("Tool No") || entry.ends_with("r Order No") || entry == "Return Order No";
    return isLookedUp ? "?" : "";
}

// Mischief

std::string RandomClerk::hostileText()
{
    if (!chance(15))
        return oneOf(hostileTexts);
    std::string text;
    const std::string character = oneOf<std::string>({"W", "9", "語", "'"});
    for (int count = oneOf<int>({5, 10, 15, 25, 30, 80, 100, 255, 500, 1000, 5000}); count > 0; --count)
        text += character;
    return text;
}

Input RandomClerk::anything(const WindowView& window)
{
    std::vector<ControlId> usable{below(std::ssize(window.controls))};
    for (ControlId id = 0; id < std::ssize(window.controls); ++id)
        if (isUsable(controlOf(window, id)) || controlOf(window, id).kind == ControlKind::tab)
            usable.push_back(id);
    Input input{.action = Action::focus, .control = oneOf(usable)};
    const ControlView& control = controlOf(window, input.control);

    if (chance(45)) {
        input = hit(chance(35) ? Key::tab : static_cast<Key>(below(std::ssize(keyNames))));
    } else if (chance(12)) {
        input = {.action = Action::accelerator, .index = 'a' + below(26)};
    } else if (chance(4)) {
        input = {.action = chance(50) ? Action::close : Action::activate};
    } else if (control.list) {
        input.action = oneOf<Action>(
            {Action::selectRow, Action::activateRow, Action::clickHeader, Action::moveColumn, Action::moreRows});
        input.index = input.action == Action::moreRows ? oneOf<int>({-1, 1}) : below(12);
        input.target = below(12);
    } else if (control.kind == ControlKind::drop) {
        input.action = Action::choose;
        input.index = below(std::ssize(control.choices));
    } else if (!isField(control)) {
        input.action = Action::press;
    }
    if (chance(50) && input.action != Action::moreRows && input.action != Action::activate)
        input.typed = hostileText();
    return input;
}

// What he remembers

void RandomClerk::note(const Scene& scene, const Input& input)
{
    std::string line;
    if (scene.message) {
        line = "  [" + scene.message->caption + ": " + scene.message->text.substr(0, 200) + "] ";
        std::string gist = scene.message->text.substr(0, 40);
        std::erase_if(gist, [](char character) { return character < 'A' && character != ' '; });
        ++seen_['"' + gist + '"'];
        if (scene.message->caption == "File Error" && fileError_.empty() && watch_.isFailure(scene.message->text))
            fileError_ = scene.message->text;
    } else if (scene.printout) {
        line = "  [" + scene.printout->title + "] ";
        ++seen_["printout"];
    } else {
        const WindowView& window = *scene.windows.back();
        line = window.procedure + ": ";
        if (input.typed && window.focus != noControl)
            line += "types \"" + input.typed->substr(0, 40) + "\" into " + controlOf(window, window.focus).name + ", ";
    }
    line += actionNames.at(static_cast<std::size_t>(input.action)) + ' ';
    if (input.control != noControl)
        line += controlOf(*scene.windows.back(), input.control).name + ' ';
    line +=
        input.action == Action::key ? keyNames.at(static_cast<std::size_t>(input.key)) : std::to_string(input.index);

    if (trace)
        trace(line);
    lastActions_.push_back(std::move(line));
    if (lastActions_.size() > 40)
        lastActions_.pop_front();
}

std::string RandomClerk::lastActions() const
{
    std::string text;
    for (const std::string& line : lastActions_)
        text += line + '\n';
    return text;
}

} // namespace qarvo
