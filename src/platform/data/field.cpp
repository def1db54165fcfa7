/*
 * Ties each field to its record by a byte offset instead of a pointer, and gives text fields
 * comparisons that ignore the other side's trailing blanks.
 */
#include "platform/data/field.h"

#include "platform/data/record.h"
#include "platform/runtime/text.h"

namespace qarvo {

Field::Field(Record* record, const char* name, ValueType type, int width, Role role)
    : Variable(type, width), name_(name), role_(role),
      offset_(reinterpret_cast<std::byte*>(this) - reinterpret_cast<std::byte*>(record))
{
    record->offsets_.push_back(offset_);
}

Field& Field::operator=(const Field& other)
{
    // Name, role and offset stay as they are: another field's offset would lead `record()` to a
    // wrong address.
    if (this != &other)
        set(other.get());
    return *this;
}

const Record& Field::record() const
{
    // With offset 40, the field at 1040 finds its record at 1000, and its copy at 2040 finds the
    // copied record at 2000.
    return *reinterpret_cast<const Record*>(reinterpret_cast<const std::byte*>(this) - offset_);
}

std::string Field::qualifiedName() const
{
    return record().prefix() + "." + name_;
}

TextField::TextField(Record* record, const char* name, int width, Role role)
    : Field(record, name, ValueType::text, width, role)
{
}

TextField& TextField::operator=(std::string_view text)
{
    set(text);
    return *this;
}

bool TextField::operator==(std::string_view other) const
{
    return text() == withoutTrailingBlanks(other);
}

std::strong_ordering TextField::operator<=>(std::string_view other) const
{
    return std::string_view(text()) <=> withoutTrailingBlanks(other);
}

std::string operator+(std::string_view text, const TextField& field)
{
    return std::string(text) + field.value();
}

std::string operator+(const TextField& field, std::string_view text)
{
    return field.value() + std::string(text);
}

} // namespace qarvo
