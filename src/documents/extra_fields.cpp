/*
 * Connects the extra fields of a record to their controls on a form. The constructors bind the
 * controls and apply the rights; `open()` then reads the set-up and shows what it offers. While
 * the form runs, a typed code is checked by `checkCode`, and `afterEvents` keeps the descriptions
 * in step with codes that changed in any other way. `setUp_` stays empty until a read succeeds,
 * and `requireValues` does not let the form pass without it.
 */
#include "documents/extra_fields.h"

#include "platform/classes/session.h"

namespace qarvo {
namespace {

/// The company's label is plain text: an ampersand in it is no accelerator.
std::string promptFor(const std::string& label)
{
    std::string prompt;
    // An ampersand is doubled, which makes the control show a plain one: "R&D" becomes "R&&D:".
    for (const char character : label)
        prompt.append(character == '&' ? 2 : 1, character);
    return prompt + ":";
}

int listOf(std::size_t textIndex)
{
    // Texts count from 0 and value lists from 1, so index 0 has list 1.
    return static_cast<int>(textIndex) + 1;
}

void showField(Control& entry, const ExtraFieldSetUp::Field& field)
{
    entry.setCaption(promptFor(field.label));
    entry.show(field.isOffered, Reason::setUp);
}

} // namespace

ExtraFields::ExtraFields(WindowManager& form, ExtraFieldsPanel& panel, DocumentHeader& header, ExtraFieldKind kind,
                         Rights& rights)
    : ExtraFields(form, panel, headerExtraFields, std::move(kind), extraTextsOf(header))
{
    panel.number.bind(header.Numeric1);
    panel.date.bind(header.Date1);

    rights.disables("ExtraField", {panel.all});
    // The rights are numbered like the fields: 1 to 4 for the texts, then 5 for the number and 6
    // for the date.
    for (std::size_t i = 0; i < panel.texts.size(); ++i)
        rights.hides("ExtraField" + std::to_string(i + 1), {panel.texts[i].group});
    rights.hides("ExtraField5", {panel.number});
    rights.hides("ExtraField6", {panel.date});
}

ExtraFields::ExtraFields(WindowManager& form, ExtraFieldsPanel& panel, DocumentLine& line, ExtraFieldKind kind,
                         Rights& rights)
    : ExtraFields(form, panel, line, std::move(kind))
{
    // The line forms know one right under two names.
    for (const char* right : {"Extra Field", "Extra Field 1"})
        rights.disables(right, {panel.all, panel.edit});
}

ExtraFields::ExtraFields(WindowManager& form, ExtraFieldsPanel& panel, DocumentLine& line, ExtraFieldKind kind)
    : ExtraFields(form, panel, lineExtraFields, std::move(kind), extraTextsOf(line))
{
    panel.tab.setCaption("Extra Fields");
    // No date is bound, because the set-up of lines never offers one.
    panel.number.bind(line.Numeric1);
}

ExtraFields::ExtraFields(WindowManager& form, ExtraFieldsPanel& panel, const ExtraFieldTables& tables,
                         ExtraFieldKind kind, ExtraTexts texts)
    : form_(form), panel_(panel), tables_(tables), kind_(std::move(kind)), texts_(texts)
{
    form.addItem(*this);
    // It stays hidden until `open()` knows whether the company uses extra fields at all.
    panel.edit.hide();
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        ExtraFieldsPanel::Text& controls = panel.texts[i];
        controls.entry.bind(*texts_[i]);
        form.onAccepted(controls.entry, [this, i] { return checkCode(i); });
        // `tables` is one of the two global constants, so the handler may keep a reference to it.
        // The index has to be copied.
        form.addLookup(controls.lookup, tables.valueList(listOf(i)).Code, [&tables, i] { tables.picker(listOf(i)); });
    }
}

void ExtraFields::open()
{
    setUp_ = tables_.readSetUp(kind_);
    // If the read failed, an empty set-up hides every field, while `setUp_` itself stays empty so
    // that `requireValues` tries again.
    const ExtraFieldSetUp setUp = setUp_.value_or(ExtraFieldSetUp{});
    show({panel_.tab, panel_.edit}, setUp.isInUse(), Reason::setUp);
    panel_.edit.enable(!form_.isViewOnly(), Reason::view);
    for (std::size_t i = 0; i < texts_.size(); ++i)
        showText(i, setUp.texts[i]);
    showField(panel_.number, setUp.number);
    showField(panel_.date, setUp.date);
}

void ExtraFields::showText(std::size_t index, const ExtraFieldSetUp::Field& field)
{
    ExtraFieldsPanel::Text& controls = panel_.texts[index];
    showField(controls.entry, field);
    controls.group.show(field.isOffered, Reason::setUp);
    controls.lookup.show(field.hasValueList, Reason::setUp);
    controls.description.show(field.hasValueList, Reason::setUp);
    controls.entry.setRequired(field.needsCode() && tables_.marksRequired);
    // A reserved field does not need a code, so `afterEvents` passes it over and this text is not
    // replaced by a description.
    if (field.isReserved) {
        disable(controls.inputs(), Reason::setUp);
        controls.description.set("ExtraField" + std::to_string(index + 1) + " cannot be use in this transaction");
    }
}

void ExtraFields::afterEvents()
{
    // Comparing with the code last described limits the query to codes that have changed, rather
    // than running it after every event.
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (isLookedUp(i) && *texts_[i] != describedCodes_[i])
            describe(i);
}

bool ExtraFields::isLookedUp(std::size_t index) const
{
    return setUp_ && setUp_->texts[index].needsCode();
}

ValueList ExtraFields::describe(std::size_t index)
{
    // This is a copy, so the fetch below leaves the thread's buffer alone.
    ValueList row = tables_.valueList(listOf(index));
    // The code is remembered before it is looked up, so an unknown one is not fetched again after
    // each event.
    describedCodes_[index] = *texts_[index];
    row.fetch(describedCodes_[index]);
    panel_.texts[index].description.set(row.Description);
    return row;
}

Outcome ExtraFields::checkCode(std::size_t index)
{
    if (!isLookedUp(index))
        return Outcome::proceed;
    const ValueList row = describe(index);
    // An inactive code is refused only if the form asked for that; otherwise being in the list is
    // enough.
    if (row.isStored() && !(refusesInactiveCodes_ && row.isInactive()))
        return Outcome::proceed;
    // The cleared text now differs from the code described above, so `afterEvents` brings the
    // description up to date.
    texts_[index]->clear();
    return Outcome::stop;
}

Outcome ExtraFields::requireValues()
{
    // The form may ask before the set-up has been read, or after a read that failed. A second
    // failure stops, since nobody can tell which fields are required.
    if (!setUp_)
        open();
    if (!setUp_)
        return Outcome::stop;
    const auto missing = setUp_->firstMissing(texts_);
    return missing ? form_.insistOn(panel_.texts[*missing].entry) : Outcome::proceed;
}

} // namespace qarvo
