#include "platform/runtime/expression.h"

#include <gmock/gmock.h>

namespace qarvo {
namespace {

Evaluation valueOf(const std::string& expression)
{
    BoundNames names;
    names.bind("INI26:Description", "Bolt M8");
    names.bind("PST2:Sys", 41);
    names.bind("pst2:sys", 42);
    names.bind("PST2:TrDate", *Date::of(2026, 12, 31));
    return evaluate(expression, names);
}

TEST(Expressions, KnowLiteralsNamesArithmeticAndConcatenation)
{
    const std::pair<std::string, std::string> cases[] = {
        {" ", ""},
        {"'It''s ' & ini26:DESCRIPTION & ''", "It's Bolt M8"},
        {"'No. ' & PST2:Sys + 2 * -3 & '!'", "No. 36!"},
        {"10 - 4 - (1 + 1) / 8", "5.75"},
        {"0.1 + '0.2'", "0.3"},
        {"PST2:TrDate + 1", "2027-01-01"},
        {"'on ' & PST2:TrDate", "on 31-12-2026"},
    };
    for (const auto& [expression, value] : cases) {
        const Evaluation result = valueOf(expression);
        EXPECT_EQ(result.error, "") << expression;
        EXPECT_EQ(result.value.asText(), value) << expression;
    }
}

TEST(Expressions, AnythingElseIsAnError)
{
    const std::pair<std::string, std::string> cases[] = {
        {"'a' & Glo:Password", "Glo:Password is not known"},
        {"run('ls')", "run is not known"},
        {"1; select 1", "Cannot read \"; select 1\""},
        {"'open", "closing quote"},
        {"(1 +", "ends too soon"},
        {"1.2.3", "not a number"},
        {"INI26:Description * 2", "not a number"},
        {"1 / 0", "divided by zero"},
        {std::string(1'000'000, '('), "nested too deeply"},
        {std::string(1'000'000, '-') + "1", "nested too deeply"},
    };
    for (const auto& [expression, error] : cases) {
        const Evaluation result = valueOf(expression);
        EXPECT_THAT(result.error, testing::HasSubstr(error)) << expression.substr(0, 30);
        EXPECT_TRUE(result.value.isEmpty());
    }
}

} // namespace
} // namespace qarvo
