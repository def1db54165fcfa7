/*
 * Works out which extra fields a kind of document offers, from the company's labels and a table of
 * the fields each kind uses. Headers and lines have a reader each, and both fill the same
 * `ExtraFieldSetUp`. `headerExtraFields` and `lineExtraFields` bundle each reader with its value
 * lists and picker, so that callers need not know which they have. The positions in `texts` and in
 * `ExtraTexts` must agree, since values are checked against the set-up by index.
 */
#include "documents/extra_field_set_up.h"

#include "platform/classes/session.h"
#include "platform/siblings/pickers.h"

#include <algorithm>
#include <utility>

namespace qarvo {
namespace {

/// The company's labels and flags, and the fields that one kind of document uses. Each field asks on its own, so
/// that a question that fails hides that field alone.
class SetUpTables {
public:
    // Only the name of the table is kept, as a string, so the record passed in may be a temporary.
    SetUpTables(const ExtraFieldUse& uses, std::string kindName)
        : source_(uses.source()), kindName_(std::move(kindName))
    {
    }

    QZSetup company;

    [[nodiscard]] bool read() { return !company.fetch(1).failed(); }

    [[nodiscard]] ExtraFieldSetUp::Field field(const std::string& id, const std::string& label, int lookup = 0) const
    {
        // The label is tested first, which saves a query for each field the company has not named.
        // A value list needs a flag of exactly 1; the number and the date leave it at 0 and so
        // have none.
        const bool isOffered = !label.empty() && isUsed(id);
        return {.label = label, .isOffered = isOffered, .hasValueList = isOffered && lookup == 1};
    }

private:
    [[nodiscard]] bool isUsed(const std::string& id) const
    {
        // The kind's name is compared without regard to case. Both no and unknown end up as false.
        return sql::exists("select from " + source_ + " where ID = $1 and lower(Transcode) = lower($2)",
                           {id, kindName_})
            .isYes();
    }

    std::string source_;
    std::string kindName_;
};

std::optional<ExtraFieldSetUp> readHeaderSetUp(const ExtraFieldKind& kind)
{
    SetUpTables tables(QZHeaderTransaction(), kind.name);
    if (!tables.read())
        return std::nullopt;
    const QZSetup& company = tables.company;
    ExtraFieldSetUp setUp{.texts = {tables.field("HT1", company.Hdr1Name, company.lookup1),
                                    tables.field("HT2", company.Hdr2Name, company.lookup2),
                                    tables.field("HT3", company.Hdr3Name, company.lookup3),
                                    tables.field("HT4", company.Hdr4Name, company.lookup4)},
                          .number = tables.field("NHT", company.Hdr5Name),
                          .date = tables.field("DHT", company.HdrDate1)};
    // The setting counts from 1 and the array from 0: a value of 3 marks `texts[2]`. Zero must be
    // ruled out first, since subtracting 1 from it would wrap round and make `at()` throw.
    if (kind.reservedText != 0)
        setUp.texts.at(kind.reservedText - 1).isReserved = true;
    return setUp;
}

std::optional<ExtraFieldSetUp> readLineSetUp(const ExtraFieldKind& kind)
{
    SetUpTables tables(QZDetailTransaction(), kind.name);
    if (!tables.read())
        return std::nullopt;
    // On lines the set-up counts the number as the second field.
    const QZSetup& company = tables.company;
    // The texts therefore come from DT1, DT3, DT4 and DT5, so the second text field carries the
    // third label. The date has no label and is never offered, and `reservedText` has no effect on
    // lines.
    return ExtraFieldSetUp{.texts = {tables.field("DT1", company.Dtl1Name, company.DtlLookup1),
                                     tables.field("DT3", company.Dtl3Name, company.DtlLookup3),
                                     tables.field("DT4", company.Dtl4Name, company.DtlLookup4),
                                     tables.field("DT5", company.Dtl5Name, company.DtlLookup5)},
                           .number = tables.field("NDT", company.Dtl2Name),
                           .date = {}};
}

} // namespace

const ExtraFieldTables headerExtraFields{
    .readSetUp = readHeaderSetUp, .valueList = headerValueList, .picker = tQzHeader};

const ExtraFieldTables lineExtraFields{
    .readSetUp = readLineSetUp, .valueList = lineValueList, .picker = tQzDetail, .marksRequired = true};

ExtraTexts extraTextsOf(DocumentHeader& header)
{
    // These point into the record, which must outlive them. The order is that of the texts in the
    // set-up.
    return {&header.String1, &header.String2, &header.String3, &header.String4};
}

ExtraTexts extraTextsOf(DocumentLine& line)
{
    return {&line.String1, &line.String2, &line.String3, &line.String4};
}

bool ExtraFieldSetUp::isInUse() const
{
    const auto hasLabel = [](const Field& field) { return !field.label.empty(); };
    return std::any_of(texts.begin(), texts.end(), hasLabel) || hasLabel(number) || hasLabel(date);
}

std::optional<std::size_t> ExtraFieldSetUp::firstMissing(const ExtraTexts& values) const
{
    // The result counts from 0, so a missing first field answers 0. Callers must test whether
    // there is a result, not whether it is zero.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].needsCode() && values[i]->empty())
            return i;
    return std::nullopt;
}

} // namespace qarvo
