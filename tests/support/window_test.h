#pragma once

#include "platform/classes/session.h"
#include "platform/data/field.h"
#include "support/clerk.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace qarvo {

/// A test in which users work in windows on a demo company of its own.
class WindowTest : public DatabaseTest {
protected:
    /// Another user, or the same one at a second desk.
    [[nodiscard]] Clerk signIn(const std::string& login) const { return Clerk(database.as(login)); }

    Clerk clerk{database.as("clerk")};
};

// NOLINTBEGIN(readability-identifier-naming): GoogleTest's name
inline void PrintTo(const TextField& field, std::ostream* out)
{
    *out << '"' << field.value() << '"';
}

inline void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.text();
}
// NOLINTEND(readability-identifier-naming)

} // namespace qarvo
