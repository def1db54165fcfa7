// A clerk's steps in the forms: what they cost in a large company, and on a long document.
#include "bench.h"
#include "orders/materials/material_transfer_order.h"
#include "platform/classes/session.h"
#include "platform/runtime/text.h"
#include "returns/materials/material_return.h"
#include "transfers/materials/material_transfer.h"

#include <iostream>
#include <map>

namespace qarvo {
namespace {

/// One of the hundred that a third of all material lines name.
constexpr const char* busyItem = "M1000007";

// What differs between the three forms, so that work() can take the same steps in each. The query
// in newDocument makes a document of $1 lines and answers its number.
struct FormKind {
    std::string name;
    void (*list)();
    std::string newDocument;
    void (*beginLine)(Desk&);
    std::string quantity;
    bool isPosted;
};

void beginOrderLine(Desk& form)
{
    form.press("Insert");
}

void beginMovementLine(Desk& form)
{
    // Entered before the timed steps, so it counts towards none of them.
    form.press("Insert").type("Operation No", "10");
}

const FormKind kinds[] = {
    {"Order", tTransferOrder, "select Bench.NewOrder($1)", beginOrderLine, "Qty", false},
    {"Transfer", tTransferMaterialtoProd, "select Bench.NewTransfer($1)", beginMovementLine, "Quantity", true},
    {"Return", tReturnMaterialtoWH, "select Bench.NewReturn($1)", beginMovementLine, "Quantity", true},
};

void accept(Stopwatch& watch, Desk& form, const std::string& step, const std::string& entry, const std::string& text)
{
    // Moving into the entry is not timed. Text and Tab are then sent together, so the time is that
    // of accepting the whole entry.
    form.clickInto(entry);
    watch.time(step, [&] { form.send({.key = Key::tab, .typed = text}); });
}

/// Adds a line to a document that has so many, and finishes it.
void work(Stopwatch& watch, const FormKind& kind, Company& company, Desk& desk, int lines)
{
    // Each call gets a new document, so that it has exactly the given number of lines and is not
    // yet approved. Making and opening it is not timed.
    desk.type("Search", company.ask(kind.newDocument, {lines})).key(Key::change);
    kind.beginLine(desk);
    accept(watch, desk, "accept an item", "Item ID", busyItem);
    accept(watch, desk, "accept a quantity", kind.quantity, "3");
    watch.time("save a line", [&] { desk.press("OK"); });
    // The first OK finished the line; this one finishes the document, so that Approve and Post are
    // pressed in the list.
    desk.press("OK");
    watch.time("approve", [&] { desk.press("Approve"); });
    EXPECT_EQ(desk.selected("A"), "Approved");
    if (kind.isPosted) {
        watch.time("post", [&] { desk.press("Post"); });
        EXPECT_EQ(desk.selected("P"), "Posted");
    }
}

/// Looks over the shoulder of a list's thread, which it may do while that waits for the clerk.
class Observer final : public Stopwatch {
public:
    // The statements are those of the latest run, while the two times are the least of all runs.
    struct Step {
        std::vector<std::string> statements;
        BestTime inDatabase;
        BestTime inClient;
    };

    // The function runs on the list's own thread, which is where the current database must be
    // asked for.
    Observer(Clerk& clerk, void (*list)())
        : desk(clerk.open([this, list] {
              database_ = &Database::current();
              list();
          }))
    {
    }

    void time(const std::string& name, const std::function<void()>& action) override
    {
        Step& step = steps[name];
        // Or the count would add up over the rounds.
        step.statements.clear();
        // Notes each statement and answers it unchanged, so that it is sent as it was.
        database_->intercept = [&step](const std::string& sent) { return step.statements.emplace_back(sent); };
        // The counter runs on, so the difference is this step's. If it grows by 3,000,000 during a
        // step of 5 ms, the database took 3 ms and the client 2 ms.
        const long long before = database_->usage().nanoseconds;
        const double whole = millisecondsOf(action);
        const double inDatabase = static_cast<double>(database_->usage().nanoseconds - before) / 1e6;
        // The function refers to this step, so it is removed before other statements are sent
        // between the steps.
        database_->intercept = {};
        step.inDatabase.take(inDatabase);
        step.inClient.take(whole - inDatabase);
    }

private:
    // Must be declared before `desk`: opening the desk sets it from the list's thread, and a later
    // initialiser would put null over that.
    Database* database_ = nullptr;

public:
    Desk desk;
    std::map<std::string, Step> steps;
};

/// On one line, and without a record's long list of columns.
std::string shortened(const std::string& statement)
{
    std::vector<std::string> words = split(statement, ' ');
    std::erase_if(words, [](const std::string& word) { return trimmed(word).empty(); });
    std::string line = join(words, " ");
    // Splitting at blanks leaves line breaks within the words.
    std::erase(line, '\n');
    // Cuts the columns out if they push the first " from " beyond position 70; a shorter select
    // stays whole.
    if (const std::size_t from = line.find(" from "); line.starts_with("select ") && from != line.npos && from > 70)
        line = "select ..." + line.substr(from);
    // 127 characters and three dots make the 130 that are allowed.
    return line.size() > 130 ? line.substr(0, 127) + "..." : line;
}

TEST(Forms, InALargeCompany)
{
    for (const FormKind& kind : kinds) {
        // The list is opened once for each company and kept in the round, so opening it is in none
        // of the times. Both companies work on documents of 10 lines.
        compareCompanies(kind.name, [&](Company& company, Clerk& clerk) -> Round {
            return
                [&, desk = clerk.open(kind.list)](Stopwatch& watch) mutable { work(watch, kind, company, desk, 10); };
        });
    }
}

// Counts statements and not time, so one run of each is enough and a busy machine does not matter.
// A step that sends 6 statements on 10 lines may send no more than 6 on 1,000; a query for each
// line would show at once.
TEST(Forms, OnALongDocument)
{
    Company& company = setting().large;
    Clerk clerk(company.asClerk());
    for (const FormKind& kind : kinds) {
        Observer onShort(clerk, kind.list);
        Observer onLong(clerk, kind.list);
        work(onShort, kind, company, onShort.desk, 10);
        work(onLong, kind, company, onLong.desk, 1000);
        for (const auto& [name, step] : onLong.steps) {
            const std::size_t most = onShort.steps.at(name).statements.size();
            report(kind.name + " of 1,000 lines: " + name, std::to_string(step.statements.size()) + " statements",
                   std::to_string(most) + ", as on 10 lines", step.statements.size() <= most);
        }
    }
}

TEST(Forms, ClientsShare)
{
    Company& company = setting().large;
    Clerk clerk(company.asClerk());
    for (const FormKind& kind : kinds) {
        Observer observer(clerk, kind.list);
        // Many rounds, since the least time counts, but none after a failure.
        for (int round = 0; round < 20 && !HasFailure(); ++round)
            work(observer, kind, company, observer.desk, 10);
        for (const std::string name : {"accept an item", "accept a quantity"}) {
            const Observer::Step& step = observer.steps.at(name);
            // The client may take as long as the database, and no longer. The two least times may
            // come from different rounds.
            reportRatio(kind.name + ": the client's share to " + name, step.inClient.milliseconds(),
                        step.inDatabase.milliseconds(), "database's", 1);
            // Shows what the database's time was spent on, as sent in the last round.
            for (const std::string& statement : step.statements)
                std::cout << "           " << shortened(statement) << std::endl;
        }
    }
}

} // namespace
} // namespace qarvo
