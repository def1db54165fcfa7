#pragma once

#include "company.h"
#include "support/clerk.h"

#include <gtest/gtest.h>

#include <chrono>

/// Each group of figures is written as a test, so that the scripted clerk can object to a window that misbehaves.
namespace qarvo {

struct Setting {
    Company& small;
    Company& large;
    int secondsOfCrowd;
};

[[nodiscard]] const Setting& setting();
/// The large company as it was when this was first asked for, but with the server's checks turned off.
[[nodiscard]] Company& largeWithoutChecks();

/// Prints a figure's line. One that is not within its budget makes the program fail in the end.
void report(const std::string& figure, const std::string& measured, const std::string& budget, bool isWithin);
/// For a time that may be at most `most` times that of its yardstick.
void reportRatio(const std::string& figure, double milliseconds, double yardstick, const std::string& yardstickName,
                 double most);
/// For a number that must be at least `least` times that of its yardstick.
void reportShare(const std::string& figure, double measured, double yardstick, const std::string& yardstickName,
                 double least);

[[nodiscard]] std::string rounded(double number, int places = 1);

template <class Action>
[[nodiscard]] double millisecondsOf(Action action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The least of several times, since whatever else the machine is doing only ever adds to them.
class BestTime {
public:
    void take(double milliseconds) { best_ = std::min(best_, milliseconds); }
    [[nodiscard]] double milliseconds() const { return best_; }

private:
    double best_ = std::numeric_limits<double>::infinity();
};

/// Does both, `first` first in even turns and `second` first in odd ones, so that whatever else the machine does
/// falls on both alike.
inline void alternately(int turn, const std::function<void()>& first, const std::function<void()>& second)
{
    if (turn % 2 == 0) {
        first();
        second();
    } else {
        second();
        first();
    }
}

/// Times the named steps of a round of work.
class Stopwatch {
public:
    virtual void time(const std::string& step, const std::function<void()>& action) = 0;

protected:
    ~Stopwatch() = default;
};

/// What a clerk does again and again in one company.
using Round = std::function<void(Stopwatch&)>;

/// Works rounds in both companies by turns, and reports for each step that the large one takes at most twice as long.
void compareCompanies(const std::string& subject, const std::function<Round(Company&, Clerk&)>& prepare);

} // namespace qarvo
