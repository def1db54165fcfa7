/*
 * Runs timed work against a small and a large company on a private server, and turns the outcome
 * into an exit status. Once the command line is read, the cluster is started, both companies are
 * opened and currentSetting is pointed at them; tests reach them through setting(), so that must
 * come before the tests run. Each figure ends in report(), which prints a line and adds to
 * missedBudgets when it is over its budget. compareCompanies works the same round in both
 * companies by turns and reports each step's ratio. Missed budgets and failed expectations are
 * kept apart, and either makes the program fail.
 */
#include "bench.h"

#include "platform/data/private_cluster.h"

#include <getopt.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace qarvo {
namespace {

// The large company must have more documents than this. That also keeps the two apart, since a
// company's database is named after its number of documents.
constexpr int smallCompany = 1000;

// Points at a local of runFigures, so it is valid while that function runs. setting() follows it
// without a check.
const Setting* currentSetting = nullptr;
int missedBudgets = 0;

// Keeps the least time of each step, in the order in which the steps first came up, so that the
// lists of two companies can be matched by position.
class StepTimes final : public Stopwatch {
public:
    void time(const std::string& step, const std::function<void()>& action) override
    {
        auto known = std::ranges::find(steps, step, &Step::name);
        // The iterator is still used after the action has run, so an action must not time a new
        // step on the same stopwatch: that would insert into the vector and invalidate it.
        if (known == steps.end())
            known = steps.insert(known, {step});
        known->best.take(millisecondsOf(action));
    }

    struct Step {
        std::string name;
        BestTime best = {};
    };
    std::vector<Step> steps;
};

/// The figures are the output; of GoogleTest's own, only the clerk's objections are wanted.
class ObjectionPrinter final : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            std::cerr << result << std::endl;
    }
};

struct Options {
    int documents = 1'000'000;
    int seconds = 60;
    std::string keptIn;
};

Options readOptions(int argc, char** argv)
{
    const option known[] = {{"documents", required_argument, nullptr, 'd'},
                            {"seconds", required_argument, nullptr, 's'},
                            {"keep", required_argument, nullptr, 'k'},
                            {}};
    const std::string usage = "Usage: bench [--documents N] [--seconds N] [--keep FOLDER] [PATTERN]";
    Options options;
    // There are no short options; the letters are what getopt_long answers for the long ones. An
    // unknown option or a missing argument answers '?' and so ends at the usage.
    for (int letter = 0; (letter = getopt_long(argc, argv, "", known, nullptr)) != -1;) {
        switch (letter) {
        case 'd': options.documents = Value(optarg).asInt(); break;
        case 's': options.seconds = Value(optarg).asInt(); break;
        case 'k': options.keptIn = optarg; break;
        default: giveUp(usage);
        }
    }
    if (options.documents <= smallCompany || options.seconds < 1)
        giveUp(usage + "\nThe large company needs more than 1000 documents, and the crowd at least a second.");
    // The first argument that is no option replaces the test filter, even one given by
    // GoogleTest's own flag, which was read earlier.
    if (optind < argc)
        GTEST_FLAG_SET(filter, argv[optind]);
    return options;
}

void start(PrivateCluster& cluster)
{
    if (const Problem problem = cluster.start())
        giveUp(*problem);
}

/// So that its figures are those of a throw-away cluster, and the crowd finds enough connections.
void relaxKeptCluster(const std::string& folder)
{
    // Local, so that this server is gone on return. Settings such as max_connections and wal_level
    // take effect at a server's start, which the caller does next. PostgreSQL refuses "alter
    // system" inside a transaction block, so each change is sent as a script of its own.
    PrivateCluster cluster(folder);
    start(cluster);
    for (const std::string change : {"fsync = off", "synchronous_commit = off", "full_page_writes = off",
                                     "wal_level = minimal", "max_wal_senders = 0", "max_connections = 300"})
        if (const auto error = Connection(cluster.owner()).executeScript("alter system set " + change).error)
            giveUp(error->text);
}

/// Static, so that its server stops even when the program gives up.
PrivateCluster& startCluster(const std::string& keptIn)
{
    static std::optional<PrivateCluster> cluster;
    if (keptIn.empty()) {
        cluster.emplace();
    } else {
        relaxKeptCluster(keptIn);
        cluster.emplace(keptIn);
    }
    start(*cluster);
    return *cluster;
}

void reportAudit(const std::string& name, Company& company)
{
    // A session setting, so it holds for the next query because both use the company's one owner
    // connection.
    company.rows("set work_mem = '256MB'");
    const Rows problems = company.rows("select Subject || ': ' || Problem from DBA.Audit");
    // All rows are counted against the budget, but at most ten are printed. With 25 problems the
    // line says "25 rows" and ten follow.
    report("Audit of the " + name + " company", std::to_string(problems.count()) + " rows", "none",
           problems.count() == 0);
    for (int row = 0; row < std::min(problems.count(), 10); ++row)
        std::cout << "    " << problems.text(row, 0) << std::endl;
}

int runFigures(const Options& options)
{
    const ConnectionSettings server = startCluster(options.keptIn).owner();
    Company small(server, smallCompany);
    Company large(server, options.documents);
    const Setting chosen{small, large, options.seconds};
    currentSetting = &chosen;

    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands the printer over to the caller, who must delete it; Append in turn takes
    // ownership of the new one.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new ObjectionPrinter);
    // A missed budget does not fail a test, so this tells about expectations alone.
    const bool clerkObjected = RUN_ALL_TESTS() != 0;
    // The audit is no test, so the filter is compared by hand. "*" is the default, and "Audit"
    // runs the audit alone, since a test's full name has a dot in it.
    if (GTEST_FLAG_GET(filter) == "*" || GTEST_FLAG_GET(filter) == "Audit") {
        reportAudit("small", small);
        reportAudit("large", large);
    }
    std::cout << "Budgets missed: " << missedBudgets << (clerkObjected ? ". A window misbehaved." : "") << std::endl;
    return missedBudgets > 0 || clerkObjected ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

const Setting& setting()
{
    return *currentSetting;
}

Company& largeWithoutChecks()
{
    // The first call makes the copy, so it must come while no clerk is connected to the large
    // company; later calls answer the same one. It is constructed after the static cluster and
    // therefore destroyed before it, while the server still runs.
    static const std::unique_ptr<Company> copy = currentSetting->large.copyWithoutChecks();
    return *copy;
}

std::string rounded(double number, int places)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", places, number);
    return text;
}

void report(const std::string& figure, const std::string& measured, const std::string& budget, bool isWithin)
{
    missedBudgets += isWithin ? 0 : 1;
    std::printf("%-6s %-56s %-52s budget: %s\n", isWithin ? "ok" : "MISSED", figure.c_str(), measured.c_str(),
                budget.c_str());
    std::fflush(stdout);
}

// 30 ms against 20 ms with a `most` of 2 prints "30 ms = 1.50 x small company (20 ms)" and is
// within budget. The unrounded ratio decides, so 2.004 is shown as 2.00 and still misses.
void reportRatio(const std::string& figure, double milliseconds, double yardstick, const std::string& yardstickName,
                 double most)
{
    const auto time = [](double value) { return rounded(value, value < 10 ? 2 : 0) + " ms"; };
    const double ratio = milliseconds / yardstick;
    report(figure,
           time(milliseconds) + " = " + rounded(ratio, 2) + " x " + yardstickName + " (" + time(yardstick) + ")",
           rounded(most) + " x", ratio <= most);
}

void reportShare(const std::string& figure, double measured, double yardstick, const std::string& yardstickName,
                 double least)
{
    const double share = measured / yardstick;
    report(figure,
           rounded(measured) + " = " + rounded(share, 2) + " x " + yardstickName + " (" + rounded(yardstick) + ")",
           "at least " + rounded(least, 2) + " x", share >= least);
}

void compareCompanies(const std::string& subject, const std::function<Round(Company&, Clerk&)>& prepare)
{
    // The server may change a statement's plan after its fifth run, and a day's work is done with the later plan.
    constexpr int warmUpRounds = 6;
    // A short round is repeated more often, or one busy moment of the machine would spoil them all.
    constexpr int leastRounds = 12;
    // Counts the time of both companies together. Rounds of 50 ms are worked 30 times to reach it,
    // while rounds of 200 ms stop after the twelfth.
    constexpr double leastMilliseconds = 1500;

    Clerk ofSmall(setting().small.asClerk());
    Clerk ofLarge(setting().large.asClerk());
    // Prepared once, so that all rounds share the same windows and connections. The clerks are
    // declared earlier because the rounds may refer to them until they are destroyed.
    const Round inSmall = prepare(setting().small, ofSmall);
    const Round inLarge = prepare(setting().large, ofLarge);
    StepTimes small;
    StepTimes large;
    double spent = 0;
    for (int round = -warmUpRounds; round < leastRounds || spent < leastMilliseconds; ++round) {
        // Rounds -6 to -1 were the warm-up; their times are thrown away here.
        if (round == 0) {
            small = large = {};
            spent = 0;
        }
        spent += millisecondsOf([&] {
            inSmall(small);
            inLarge(large);
        });
        // Times of a window that misbehaved mean nothing, so no ratio is reported. The failure
        // itself still reaches the exit status.
        if (testing::Test::HasFailure())
            return;
    }
    // Matching by position requires that a round times the same steps in the same order in both
    // companies.
    for (std::size_t i = 0; i < large.steps.size(); ++i)
        reportRatio(subject + ": " + large.steps[i].name, large.steps[i].best.milliseconds(),
                    small.steps.at(i).best.milliseconds(), "small company", 2);
}

} // namespace qarvo

int main(int argc, char** argv)
{
    // Takes GoogleTest's flags out of argv, or readOptions would refuse them as unknown.
    testing::InitGoogleTest(&argc, argv);
    return qarvo::runFigures(qarvo::readOptions(argc, argv));
}
