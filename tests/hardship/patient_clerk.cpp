/*
 * Plays a user who finds controls by name and answers every message box at once, collecting the
 * texts. Each step goes to the last window of the scene, where the kind of control decides which
 * inputs are sent, and all of them pass through send(), which reads the messages afterwards. A
 * step whose control is absent or unusable is skipped silently, so callers have to judge by
 * messages, open windows and the database.
 */
#include "hardship/patient_clerk.h"

#include <algorithm>
#include <map>

namespace qarvo {

PatientClerk::PatientClerk(Desk desk) : desk_(std::move(desk))
{
    // Opening the window may already have raised a box, which must be answered before the first
    // step.
    readMessages();
}

void PatientClerk::take(const std::vector<Step>& steps)
{
    const std::map<std::string, Key> keys{
        {"Ins", Key::insert}, {"Del", Key::remove}, {"F5", Key::refresh}, {"Esc", Key::escape}};
    for (const Step& step : steps) {
        // Read anew for each step, because the one before may have opened or closed windows.
        const Scene scene = desk_.scene();
        if (scene.windows.empty())
            return;
        if (const auto key = keys.find(step.control); key != keys.end())
            send({.key = key->second});
        else
            take(step, *scene.windows.back());
    }
}

void PatientClerk::take(const Step& step, const WindowView& window)
{
    const auto control = std::find_if(window.controls.begin(), window.controls.end(), [&](const auto& candidate) {
        return candidate.name == step.control && candidate.shown && candidate.enabled && !candidate.readOnly &&
               candidate.kind != ControlKind::tab;
    });
    if (control == window.controls.end())
        return;
    const auto id = static_cast<ControlId>(control - window.controls.begin());
    // A control on another page can be reached only after its tabs are brought forward.
    for (const ControlId tab : tabsBefore(window, id))
        send({.action = Input::Action::focus, .control = tab});

    if (control->kind == ControlKind::entry) {
        send({.action = Input::Action::focus, .control = id});
        send({.key = Key::tab, .typed = step.text});
    } else if (control->kind == ControlKind::drop) {
        send({.action = Input::Action::choose,
              .control = id,
              .index = static_cast<int>(std::find(control->choices.begin(), control->choices.end(), step.text) -
                                        control->choices.begin())});
    } else if (control->list && step.text.empty()) {
        // A step without text opens the row that an earlier step with text has selected.
        send({.action = Input::Action::activateRow, .control = id, .index = control->list->selected});
    } else if (control->list) {
        select(id, *control->list->rows, step.text);
    } else {
        send({.action = Input::Action::press, .control = id});
    }
}

void PatientClerk::select(ControlId list, const Cells& rows, const std::string& text)
{
    // A cell must match the whole text. Each matching row is selected in turn, so the last one
    // stays.
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (std::any_of(rows[row].begin(), rows[row].end(), [&](const Cell& cell) { return cell.text == text; }))
            send({.action = Input::Action::selectRow, .control = list, .index = static_cast<int>(row)});
}

void PatientClerk::send(Input input)
{
    desk_.send(std::move(input));
    readMessages();
}

void PatientClerk::readMessages()
{
    // An answer can raise another box, so this goes on until none is left.
    while (const std::optional<Message> box = desk_.scene().message) {
        messages += box->caption + ": " + box->text + '\n';
        desk_.send({.action = Input::Action::answer, .index = 1});
    }
}

} // namespace qarvo
