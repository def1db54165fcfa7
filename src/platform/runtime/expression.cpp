/*
 * Evaluates an expression by recursive descent, without building a tree: each level takes its part
 * from the front of rest_ and returns a value. The looser operators call the tighter ones, from
 * concatenation() through sum() and product() to factor(), and a parenthesis leads back to the
 * start. An error is kept in error_ while rest_ is emptied, so callers need no checks of their
 * own: they go on with empty values until run() reports it.
 */
#include "platform/runtime/expression.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace qarvo {
namespace {

// Bounds the recursion, and with it the stack, whatever text comes in. Signs count as well as
// parentheses.
constexpr int deepestNesting = 64;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isInNumber(char c)
{
    return isDigit(c) || c == '.';
}

bool isInName(char c)
{
    // The colon makes INI26:ItemID one name.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_' || c == ':';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string shown(const Value& value)
{
    switch (value.type()) {
    case ValueType::date: return value.asDate().text();
    case ValueType::time: return value.asTime().text();
    default: return value.asText();
    }
}

/// Evaluates as it reads. The first error drops the rest of the text, which ends every loop.
class Evaluator {
public:
    Evaluator(std::string_view expression, const BoundNames& names) : rest_(expression), names_(names) {}

    Evaluation run()
    {
        Value value = atEnd() ? Value() : concatenation();
        // Whatever no level could take is an error: "2 3" stops at the 3. After an earlier failure
        // nothing is left, so this is passed over.
        if (!atEnd())
            failAtRest();
        return error_.empty() ? Evaluation{std::move(value), {}} : Evaluation{{}, error_};
    }

private:
    Value concatenation()
    {
        Value value = sum();
        // Only an & turns the value into text; a lone operand keeps its type, so a date stays a
        // date.
        while (takeOneOf("&"))
            value = shown(value) + shown(sum());
        return value;
    }

    Value sum()
    {
        Value value = product();
        // Works from left to right, so 10 - 2 - 3 is 5. Subtraction adds the negated term, which
        // leaves add() one case to handle.
        while (const char operation = takeOneOf("+-")) {
            const Decimal term = number(product());
            value = add(value, operation == '+' ? term : -term);
        }
        return value;
    }

    Value product()
    {
        Value value = nestedFactor();
        while (const char operation = takeOneOf("*/")) {
            const Decimal left = number(value);
            const Decimal right = number(nestedFactor());
            value = inRange(operation == '*' ? left * right : left / right);
        }
        return value;
    }

    Value nestedFactor()
    {
        // depth_ goes up before the test and down after either outcome, so it counts the factors
        // now open, not those read so far.
        Value value = ++depth_ > deepestNesting ? fail("The expression is nested too deeply.") : factor();
        --depth_;
        return value;
    }

    Value factor()
    {
        if (const char sign = takeOneOf("+-")) {
            // A sign takes one factor, so -2 * 3 is (-2) * 3; signs may be stacked, each a level
            // deeper.
            const Decimal value = number(nestedFactor());
            return sign == '-' ? -value : value;
        }
        if (takeOneOf("(")) {
            const Value value = concatenation();
            return takeOneOf(")") ? value : failAtRest();
        }
        if (takeOneOf("'"))
            return quotedText();
        // Takes "1.2.3" as a whole and leaves it to number() to refuse, so that the message shows
        // all of it. The blanks before it were skipped by takeOneOf() above.
        if (const std::string_view digits = takeWhile(isInNumber); !digits.empty())
            return inRange(number(digits));
        const std::string name(takeWhile(isInName));
        if (name.empty())
            return failAtRest();
        const std::optional<Value> value = names_.find(name);
        return value ? *value : fail("The name " + name + " is not known.");
    }

    Value quotedText()
    {
        // The opening quote is already taken. In 'it''s' the first inner quote is followed by
        // another, so one is kept and reading goes on; the last is followed by none and ends the
        // text. Blanks are kept, as takeWhile() does not skip them.
        std::string text;
        while (true) {
            text += takeWhile([](char c) { return c != '\''; });
            if (rest_.empty())
                return fail("A text lacks its closing quote.");
            rest_.remove_prefix(1);
            if (!rest_.starts_with('\''))
                return text;
            text += '\'';
            rest_.remove_prefix(1);
        }
    }

    Value add(const Value& value, const Decimal& term)
    {
        if (value.type() != ValueType::date)
            return inRange(number(value) + term);
        // An empty date stays empty whatever is added. Otherwise the fraction is dropped after the
        // addition: day 100 plus 1.7 is day 101.
        return value.isEmpty() ? Date() : Date::ofDayNumber((value.asDate().dayNumber() + term).truncated());
    }

    Decimal number(const Value& value)
    {
        const std::string text = value.asText();
        // An empty value counts as 0, which also lets the arithmetic run on after a failure.
        const std::optional<Decimal> parsed = text.empty() ? Decimal() : Decimal::parse(text);
        if (!parsed)
            fail('"' + shown(value) + "\" is not a number.");
        return parsed.value_or(0);
    }

    Value inRange(const Decimal& value)
    {
        return value.isOverflowed() ? fail("A number is too large, or is divided by zero.") : value;
    }

    bool atEnd()
    {
        takeWhile(isBlank);
        return rest_.empty();
    }

    /// The character taken, or 0.
    char takeOneOf(std::string_view characters)
    {
        if (atEnd() || characters.find(rest_.front()) == std::string_view::npos)
            return 0;
        const char taken = rest_.front();
        rest_.remove_prefix(1);
        return taken;
    }

    std::string_view takeWhile(bool (*belongs)(char))
    {
        const std::string_view taken(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    Value failAtRest()
    {
        constexpr std::size_t quoted = 20;
        return fail(atEnd() ? "The expression ends too soon."
                            : "Cannot read \"" + std::string(firstCharacters(rest_, quoted)) + "\".");
    }

    Value fail(std::string error)
    {
        // Later errors may only follow from the first: in 1 / x with x unknown, the divisor
        // becomes 0 and the division fails too.
        if (error_.empty())
            error_ = std::move(error);
        rest_ = {};
        return {};
    }

    std::string_view rest_;
    const BoundNames& names_;
    std::string error_;
    int depth_ = 0;
};

} // namespace

void BoundNames::bind(std::string name, Value value)
{
    // Has to come before name is moved from. The new spelling of the name replaces the old one.
    std::erase_if(values_, [&](const auto& bound) { return equalIgnoringCase(bound.first, name); });
    values_.emplace_back(std::move(name), std::move(value));
}

std::optional<Value> BoundNames::find(std::string_view name) const
{
    for (const auto& [boundName, value] : values_)
        if (equalIgnoringCase(boundName, name))
            return value;
    return std::nullopt;
}

Evaluation evaluate(std::string_view expression, const BoundNames& names)
{
    return Evaluator(expression, names).run();
}

} // namespace qarvo
