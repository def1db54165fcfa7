#pragma once

#include "platform/runtime/value.h"

#include <optional>
#include <utility>
#include <vector>

namespace qarvo {

/// All that an expression can see. Names are told apart without regard to case.
class BoundNames {
public:
    /// Binding a name again replaces its value.
    void bind(std::string name, Value value);
    [[nodiscard]] std::optional<Value> find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Value>> values_;
};

/// The value of an expression, or why it has none.
struct [[nodiscard]] Evaluation {
    Value value;
    std::string error;

    [[nodiscard]] bool failed() const { return !error.empty(); }
};

/// Evaluates what an administrator has set up, such as `INI26:ItemID & ' (' & PST:QT * 2 & ')'`.
///
/// There are numbers, texts in single quotes (a quote inside is doubled), bound names and parentheses, and from the
/// tightest to the loosest: a sign, * and /, + and -, and & to join texts. Days can be added to a date or taken from
/// it. An empty expression is an empty text.
Evaluation evaluate(std::string_view expression, const BoundNames& names);

} // namespace qarvo
