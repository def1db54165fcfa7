/*
 * Runs the window in which planned materials are marked and turned into transfer orders. Opening
 * it reserves a session number, and the list, the marks and the final creation are tied to that
 * number in a work table on the server. Processing asks the selection for its missing values, has
 * the server fill the table and then shows the rows. Each change of a mark is written to the table
 * first and then read back, so the server's rows decide what is created. Closing the window
 * deletes the session's rows.
 */
#include "orders/materials/batch_creation.h"

#include "common/rights.h"
#include "orders/materials/batch_selection.h"
#include "platform/classes/list_browse.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/data/conditions.h"
#include "platform/records/production.h"

namespace qarvo {
namespace {

/// One window's rows of the work table, which all planners share.
class Batch {
public:
    /// Reserves a number. The server knows it as this connection's from then on.
    [[nodiscard]] bool open()
    {
        // A failed or empty answer becomes 0, which stands for having no session, both here and in
        // close().
        number_ = sql::ask<int>("select DBA.MF_OpenPTOSession()").value_or(0);
        return number_ != 0;
    }

    [[nodiscard]] int number() const { return number_; }

    // Static because it passes no session number: the server takes that from the connection, so
    // open() must have succeeded before.
    [[nodiscard]] static bool offerMaterials(const BatchWindow& selection)
    {
        return sql::run("select DBA.MF_PTOToProcess($1, $2, $3, $4, $5, $6, $7, $8, $9)",
                        {selection.site.value(), selection.entity.value(), selection.firstDate.value(),
                         selection.lastDate.value(), selection.firstType.value(), selection.lastType.value(),
                         selection.firstWorkCentre.value(), selection.lastWorkCentre.value(), host().currentLogin});
    }

    [[nodiscard]] bool markAll(bool marked) const
    {
        // The second condition leaves out rows that already have the wanted mark, so they are not
        // written again.
        return sql::run("update DBA.MF_PTOToProcess set Selected = $2 where SessionID = $1 and Selected <> $2",
                        {number_, marked});
    }

    // An empty result means that the count failed, which is different from 0 marked rows.
    [[nodiscard]] std::optional<int> countMarked() const
    {
        return sql::ask<int>("select count(*) from DBA.MF_PTOToProcess where SessionID = $1 and Selected = 1",
                             {number_});
    }

    /// Answers how many were created.
    [[nodiscard]] std::optional<int> createOrders(const BatchWindow& header) const
    {
        return sql::ask<int>("select DBA.MF_PSCreatePTO($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)",
                             {number_, header.site.value(), header.entity.value(), host().currentPeriod,
                              header.date.value(), header.type.value(), header.roundUp.value(), host().currentLogin,
                              header.ratePeriod.value(), header.from.entry.value(), header.to.entry.value()});
    }

    void close() const
    {
        // Without a number there is nothing to delete. The result is dropped because the window is
        // closing and nothing depends on it any more.
        if (number_ != 0)
            static_cast<void>(sql::run("delete from DBA.MF_PTOToProcess where SessionID = $1", {number_}));
    }

private:
    int number_ = 0;
};

class BatchCreation final : public WindowManager {
public:
    BatchCreation() : WindowManager("Create_TrfOrd", window_)
    {
        rights_.makesReadOnly("TrDate", {window_.date});
        rights_.disables("Round-up Qty", {window_.roundUp});
        materials_.initActivate(window_.toggle);
        setCancelButton(window_.exit);
        onAccepted(window_.process, &BatchCreation::process);
        onAccepted(window_.toggle, &BatchCreation::toggleMark);
        onAccepted(window_.markAll, [this] { markAll(true); });
        onAccepted(window_.unmarkAll, [this] { markAll(false); });
        onAccepted(window_.create, &BatchCreation::createOrders);
    }

private:
    Outcome init() override
    {
        if (!batch_.open())
            return Outcome::stop;
        // The filter takes the number as it is now, so the list can be set up only after the batch
        // is open. Without the filter, other planners' rows would show.
        materials_.setUp({.from = material_,
                          .where = is(material_.SessionID, batch_.number()),
                          .columns = {iconColumn("S", material_.Selected, Icon::yes, "Selected"),
                                      {"Date", material_.TRDate},
                                      {"Order No", material_.PDO},
                                      {"Item ID", material_.ItemID, {}, 20},
                                      {"Item Description", material_.ItemDescription, {}, 26},
                                      {"Qty", material_.Qty},
                                      {"Unit ID", material_.UnitID},
                                      {"WCID", material_.WCID}}});
        return Outcome::proceed;
    }

    void kill() override { batch_.close(); }

    /// What is listed belongs to the selection as it was, so that stays until the window closes.
    void afterEvents() override { enable({window_.selection, window_.process}, !materials_.hasRows(), Reason::lock); }

    void process()
    {
        // The empty fields are dealt with first, so the server is not asked with half a selection.
        if (selection_.requireValues() == Outcome::stop || !Batch::offerMaterials(window_))
            return;
        showMarks();
        if (materials_.hasRows())
            focus(window_.materials);
        else
            window_.setHint("No planned material is left to order for this selection.");
    }

    void toggleMark()
    {
        // The flip below works on material_, so the list's current row has to be in that buffer
        // first.
        materials_.restoreRecords();
        material_.Selected = material_.Selected == 0 ? 1 : 0;
        if (material_.writeRow())
            showMarks();
    }

    void markAll(bool marked)
    {
        if (batch_.markAll(marked))
            showMarks();
    }

    void showMarks()
    {
        materials_.reload();
        // If the count fails, the number shown before stays, and the Create button goes by that.
        if (const std::optional<int> marked = batch_.countMarked())
            window_.marked.set(*marked);
        window_.create.enable(!window_.marked.isEmpty());
    }

    void createOrders()
    {
        const std::optional<int> created = batch_.createOrders(window_);
        // After a failure the window stays open with its rows and marks, so the user can try
        // again. An answer of 0 is no failure: it is reported and the window closes.
        if (!created)
            return;
        message(std::to_string(*created) + " production transfer order(s) created successfully.", "Create PO",
                MessageIcon::information);
        close(Response::completed);
    }

    // Declared before rights_, selection_ and materials_, since members are built in this order
    // and the latter two take references to it.
    BatchWindow window_;
    Rights rights_{*this, "Access|TrDate|Round-up Qty", "CreateTrfOrd"};
    BatchSelection selection_{*this, window_};
    Batch batch_;
    MF_PTOToProcess material_;
    ListBrowse materials_{*this, window_.materials};
};

} // namespace

void createTrfOrd()
{
    BatchCreation().run();
}

} // namespace qarvo
