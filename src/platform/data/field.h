#pragma once

#include "platform/runtime/value.h"

#include <cstddef>

namespace qarvo {

class Record;

enum class Role {
    data,
    key,
    serverKept, ///< read, but never sent
};

/// A column of a record. Assigning one field to another copies the value alone.
class Field : public Variable {
public:
    Field(const Field&) = default;
    Field& operator=(const Field& other);

    [[nodiscard]] const char* name() const { return name_; }
    [[nodiscard]] Role role() const { return role_; }
    [[nodiscard]] const Record& record() const;
    /// With its record's prefix, for use in a statement: "PST2.TrNo".
    [[nodiscard]] std::string qualifiedName() const;

protected:
    Field(Record* record, const char* name, ValueType type, int width, Role role);
    ~Field() = default;

private:
    const char* name_;
    Role role_;
    std::ptrdiff_t offset_; ///< from its record, so that the fields of a copied record belong to the copy
};

/// Reads like the value it holds: `line.QT * 2`, `header.TrDate < today`, `line.QT = 0`.
template <class T>
class FieldOf : public Field {
public:
    FieldOf(Record* record, const char* name, Role role = Role::data) : Field(record, name, Value(T{}).type(), 0, role)
    {
    }

    FieldOf& operator=(const T& value)
    {
        set(value);
        return *this;
    }
    [[nodiscard]] T value() const { return valueAs<T>(get()); }
    operator T() const { return value(); } // NOLINT(google-explicit-constructor)
};

using IntField = FieldOf<int>;
using DecimalField = FieldOf<Decimal>;
using DateField = FieldOf<Date>;
using TimeField = FieldOf<Time>;

class TextField : public Field {
public:
    TextField(Record* record, const char* name, int width, Role role = Role::data);

    TextField& operator=(std::string_view text);
    [[nodiscard]] const std::string& value() const { return text(); }
    [[nodiscard]] bool empty() const { return text().empty(); }
    operator const std::string&() const { return text(); } // NOLINT(google-explicit-constructor)
    operator std::string_view() const { return text(); }   // NOLINT(google-explicit-constructor)

    [[nodiscard]] bool operator==(const TextField& other) const { return text() == other.text(); }
    [[nodiscard]] bool operator==(std::string_view other) const;
    [[nodiscard]] std::strong_ordering operator<=>(const TextField& other) const { return text() <=> other.text(); }
    [[nodiscard]] std::strong_ordering operator<=>(std::string_view other) const;
};

[[nodiscard]] std::string operator+(std::string_view text, const TextField& field);
[[nodiscard]] std::string operator+(const TextField& field, std::string_view text);

} // namespace qarvo
