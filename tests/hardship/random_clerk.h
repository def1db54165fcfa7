#pragma once

#include "platform/classes/error_class.h"
#include "support/clerk.h"

#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>

namespace qarvo {

/// While it exists, it is the error object in use, and remembers the failures that no rule meant: the server's
/// refusals are captioned "File Error" as they are, and a clerk who types anything meets many of them.
class FailureWatch final : public ErrorClass {
public:
    FailureWatch();
    ~FailureWatch() override;
    FailureWatch(const FailureWatch&) = delete;
    FailureWatch& operator=(const FailureWatch&) = delete;

    void report(const SqlError& error) override;
    [[nodiscard]] bool isFailure(const std::string& text) const;

private:
    ErrorClass* before_;
    mutable std::mutex mutex_;
    std::set<std::string> failures_;
};

/// Works through the nine lists. Mostly he follows an errand, as one who knows the demo company would, so that
/// documents really come about; in between he hits any key or button and types anything.
class RandomClerk {
public:
    RandomClerk(ConnectionSettings user, unsigned seed, const FailureWatch& watch)
        : user_(std::move(user)), random_(seed), watch_(watch)
    {
    }

    /// Opens a list, does at most so many things, and goes, whatever is open then. Answers how many he did.
    int visitAList(int mostActions);

    /// The first failure that no rule meant, of which he was shown a "File Error"; he stops at it.
    [[nodiscard]] const std::string& fileError() const { return fileError_; }
    [[nodiscard]] std::string lastActions() const;
    /// How often he was in each window, or was shown each message.
    [[nodiscard]] const std::map<std::string, int>& seen() const { return seen_; }

    /// Sees every action before it is done: for finding what led to a crash.
    std::function<void(const std::string&)> trace;

    struct Workshop;
    struct Route;

private:
    /// One thing that he means to do, if the window allows it by then.
    struct Step {
        enum Verb { fillIn, press, selectRow, openRow, leave } verb;
        std::string control = {};
    };
    using Errand = std::deque<Step>;

    int work(Desk desk, int mostActions);
    [[nodiscard]] Input nextInput(const Scene& scene);
    [[nodiscard]] Input anything(const WindowView& window);
    [[nodiscard]] std::optional<Input> carryOut(const WindowView& window, Errand& errand);
    [[nodiscard]] std::optional<Input> fillIn(const WindowView& window, ControlId id);
    [[nodiscard]] std::string sensibleText(const std::string& entry);
    [[nodiscard]] std::string hostileText();

    [[nodiscard]] Errand plan(const WindowView& window);
    [[nodiscard]] Errand planForList();
    [[nodiscard]] Errand planForForm(const WindowView& window);
    void planLines(const WindowView& window, Errand& errand);

    void note(const Scene& scene, const Input& input);

    [[nodiscard]] int below(std::ptrdiff_t limit) { return limit > 0 ? static_cast<int>(random_() % limit) : 0; }
    [[nodiscard]] bool chance(int percent) { return below(100) < percent; }
    template <class T>
    [[nodiscard]] const T& oneOf(const std::vector<T>& choices)
    {
        return choices.at(static_cast<std::size_t>(below(std::ssize(choices))));
    }

    ConnectionSettings user_;
    std::mt19937 random_;
    const FailureWatch& watch_;
    std::size_t visits_ = 0;
    const Workshop* workshop_ = nullptr;
    const Route* route_ = nullptr;
    int carelessness_ = 0; ///< the percentage of actions that follow no errand
    std::map<long long, Errand> errands_;
    std::deque<std::string> lastActions_;
    std::map<std::string, int> seen_;
    std::string fileError_;
};

} // namespace qarvo
