// A clerk at a SQL prompt tries to change what approval, void or posting has closed, column by column. The windows
// show all of it read-only but for a few fields, and the server holds the rest.
#include "database/server_rules.h"
#include "support/demo_kinds.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

/// One column of a closed document, set to a value that it does not have.
struct Attempt {
    std::string document;
    std::string table;
    std::string column;
    // An SQL expression that is pasted into the update as it stands. Text therefore carries its
    // own quotes, and a value may build on the old one, as QT + 1 does.
    std::string value;
    std::string refusal; ///< empty where the forms leave the column open, and so does the server
};

/// "where ..." for the document's rows in the attempt's table. Only orders' remarks are tried.
std::string whereOf(const Attempt& attempt)
{
    // Tables whose names begin with IN belong to movements; the others, the remarks tables among
    // them, are looked up through the order headers. The clause starts with a space because
    // callers append it straight to a statement.
    const std::string headers = attempt.table.starts_with("IN") ? "INTransHdr" : "PSTransHdr";
    std::string where = " where Sys = (select Sys from DBA." + headers + " where TrNo = '" + attempt.document + "')";
    if (attempt.table.starts_with("QZAdditionalRemarks"))
        where += " and App = 'PS'";
    // For PTO-03-0002 and a remarks table this gives: where Sys = (select Sys from DBA.PSTransHdr
    // where TrNo = 'PTO-03-0002') and App = 'PS'.
    return where;
}

// The tests compare the server's whole message with this, so the wording has to match it to the
// letter. Orders are called Order, movements Document.
std::string approved(const std::string& number)
{
    return "Order " + number + " is approved and cannot be changed.";
}

std::string voided(const std::string& number)
{
    return "Order " + number + " is void and cannot be changed.";
}

// Takes precedence over the approval: a movement that is both approved and posted is refused with
// this message.
std::string posted(const std::string& number)
{
    return "Document " + number + " is posted and cannot be changed.";
}

// Applies to a movement that is signed but not posted, including one whose posting has been taken
// back.
std::string approvedMovement(const std::string& number)
{
    return "Document " + number + " is approved and cannot be changed.";
}

std::string voidMovement(const std::string& number)
{
    return "Document " + number + " is void and cannot be changed.";
}

// Marks an attempt that has to succeed. It is compared with the result of refusal(), so an error
// of any sort fails the test, not just one about a closed document.
const std::string open;

// These names must stand above the table of attempts. Variables in this file are initialised from
// top to bottom, and the table copies their text when its own turn comes.
const std::string pto = transferOrders.approved();
const std::string ptoWithRemarks = "PTO-03-0002";
const std::string pro = returnOrders.approved();
const std::string tto = toolTransferOrders.approved();
const std::string tro = toolReturnOrders.approved();
const std::string voidPto = transferOrders.voided();
const std::string mt = "MT-03-0001";
const std::string mr = "MR-03-0001";
const std::string mtpWithLots = "MTP-03-0004";
const std::string mtp = "MTP-03-0001";
const std::string ttp = "TTP-03-0001";
const std::string voidMtp = "MTP-03-0003";
const std::string voidTtp = "TTP-03-0003";

// clang-format off
const Attempt attempts[] = {
    // An approved order, of each kind
    {pto, "PSTransHdr", "ProjectID", "'P-100'", approved(pto)},
    {pto, "PSTransHdr", "QtyException", "1", approved(pto)},
    {pto, "PSTransHdr", "QtyExceptReason", "'Rush'", approved(pto)},
    {pto, "PSTransHdr", "HeaderNote", "'Rush'", approved(pto)},
    {pto, "PSTransHdr", "String4", "'PLANNER'", approved(pto)}, // open on tool orders alone
    {pto, "PSTransHdr", "Changed_by", "'approver1'", open},
    {pto, "PSTransDtl", "PeriodID", "4", approved(pto)},
    {pto, "PSTransDtl", "TransCode", "51", approved(pto)},
    {pto, "PSTransDtl", "WO_", "1", open},
    {pto, "PSTransDtl", "String2", "'B'", open},
    {ptoWithRemarks, "QZAdditionalRemarks", "Remarks", "'Deliver at noon.'", open},
    {ptoWithRemarks, "QZAdditionalRemarksDetail", "Remarks", "'Fragile'", open},

    {pro, "PSTransHdr", "XRPeriod", "103", approved(pro)},
    {pro, "PSTransHdr", "CurrencyID", "'IDR'", approved(pro)},
    {pro, "PSTransHdr", "TrTime", "'07:15'", approved(pro)},
    {pro, "PSTransHdr", "String1", "'NIGHT'", approved(pro)},
    {pro, "PSTransDtl", "Numeric1", "5", open},
    {pro, "PSTransDtl", "Changed_by", "'approver1'", open},

    {tto, "PSTransHdr", "Expected_Dlv", "'2031-01-02'", approved(tto)},
    {tto, "PSTransHdr", "DlvMtdID", "'VAN'", approved(tto)},
    {tto, "PSTransHdr", "String3", "'KIT-PRESS'", approved(tto)}, // the kit
    {tto, "PSTransHdr", "String4", "'PLANNER'", open},
    {tto, "PSTransDtl", "String1", "'BLUE'", open},

    {tro, "PSTransHdr", "SuppID", "'S-1'", approved(tro)},
    {tro, "PSTransHdr", "Expected_Arv", "'2031-01-02'", approved(tro)},
    {tro, "PSTransHdr", "Date1", "'2031-01-02'", approved(tro)},
    {tro, "PSTransHdr", "String4", "'PLANNER'", open},
    {tro, "PSTransDtl", "Diameter", "3", approved(tro)},

    // A void order has no form for its lines' extra fields, and nothing of it is written off
    {voidPto, "PSTransHdr", "TrManualRef", "'Again'", voided(voidPto)},
    {voidPto, "PSTransHdr", "Void_", "0", voided(voidPto)},
    {voidPto, "PSTransHdr", "Changed_by", "'approver1'", open},
    {voidPto, "PSTransDtl", "String1", "'BLUE'", voided(voidPto)},
    {voidPto, "PSTransDtl", "WO_", "1", voided(voidPto)},

    // A posted movement, of each kind that is posted
    {mt, "INTransHdr", "ProjectID", "'P-200'", posted(mt)},
    {mt, "INTransHdr", "CurrencyID", "'IDR'", posted(mt)},
    {mt, "INTransHdr", "TaxInvoiceNo", "'T-9'", posted(mt)},
    {mt, "INTransHdr", "TrManualRef", "'Again'", posted(mt)},
    {mt, "INTransHdr", "DueDate1", "'2031-01-02'", posted(mt)},
    {mt, "INTransHdr", "HeaderNote", "'Rush'", posted(mt)},
    {mt, "INTransHdr", "Changed_by", "'approver1'", open},
    {mt, "INTransDtl", "ProjectID", "'P-200'", posted(mt)},
    {mt, "INTransDtl", "Description", "'Other bolts'", posted(mt)},
    {mt, "INTransDtl", "String1", "'BLUE'", posted(mt)},
    {mt, "INTransDtl", "Minus_", "1", posted(mt)},
    {mt, "INTransDtl", "Changed_by", "'approver1'", open},

    {mr, "INTransHdr", "TrManualRef2", "'Again'", posted(mr)},
    {mr, "INTransHdr", "DueDate2", "'2031-01-02'", posted(mr)},
    {mr, "INTransHdr", "String1", "'NIGHT'", posted(mr)},
    {mr, "INTransHdr", "Date1", "'2031-01-02'", posted(mr)},
    {mr, "INTransDtl", "Remarks", "'Dented'", posted(mr)},
    {mr, "INTransDtl", "Numeric1", "5", posted(mr)},

    {mtpWithLots, "INTransLot", "QT", "QT + 1", posted(mtpWithLots)},
    {mtpWithLots, "INTransLot", "LotID", "LotID || '-X'", posted(mtpWithLots)},

    // An approved or void movement keeps its header as its form shows it; a tool movement's Other Ref. 2 stays open
    {mtp, "INTransHdr", "ProjectID", "'P-200'", approvedMovement(mtp)},
    {mtp, "INTransHdr", "TaxInvoiceNo", "'T-9'", approvedMovement(mtp)},
    {mtp, "INTransHdr", "HeaderNote", "'Rush'", approvedMovement(mtp)},
    {mtp, "INTransHdr", "Changed_by", "'approver1'", open},
    {ttp, "INTransHdr", "TrManualRef", "'Again'", approvedMovement(ttp)},
    {ttp, "INTransHdr", "String2", "'B'", approvedMovement(ttp)},
    {ttp, "INTransHdr", "TaxInvoiceNo", "'T-9'", open},
    {voidTtp, "INTransHdr", "FooterNote", "'Again'", voidMovement(voidTtp)},

    // Their line forms save nothing, and the header form stamps the lines
    {mtp, "INTransDtl", "Description", "'Other bolts'", approvedMovement(mtp)},
    {mtp, "INTransDtl", "String1", "'BLUE'", approvedMovement(mtp)},
    {mtp, "INTransDtl", "Numeric1", "5", approvedMovement(mtp)},
    {mtp, "INTransDtl", "Minus_", "1", approvedMovement(mtp)},
    {mtp, "INTransDtl", "Changed_by", "'approver1'", open},
    {ttp, "INTransDtl", "Remarks", "'Dented'", approvedMovement(ttp)},
    {ttp, "INTransDtl", "String2", "'B'", approvedMovement(ttp)},
    {ttp, "INTransDtl", "Changed_by", "'approver1'", open},
    {voidMtp, "INTransDtl", "String4", "'BLUE'", voidMovement(voidMtp)},
    {voidMtp, "INTransDtl", "Diameter", "3", voidMovement(voidMtp)},
    {voidTtp, "INTransDtl", "Description", "'Other gauge'", voidMovement(voidTtp)},
    {voidTtp, "INTransDtl", "Changed_by", "'approver1'", open},
};
// clang-format on

using ClosedDocuments = ServerTest;

// Runs each attempt as the clerk, straight on the server, and compares the column before and
// after. The attempts share one database and are not rolled back, so an open change is still there
// when the next attempt runs. A new attempt should therefore not rely on a column that an earlier
// one has altered.
TEST_F(ClosedDocuments, KeepWhatTheirFormsShowReadOnly)
{
    for (const Attempt& attempt : attempts) {
        // Names the row of the table in a failure message, for instance PTO-03-0002
        // QZAdditionalRemarks.Remarks.
        SCOPED_TRACE(attempt.document + " " + attempt.table + "." + attempt.column);
        const std::string table = "DBA." + attempt.table;
        const std::string value = attempt.column + "::text";
        // Gives a text such as "2 rows: 1, 4". Sorting by value keeps it independent of the order
        // in which the server returns rows, which an update may change. Nulls are counted but not
        // listed, so a change from null to a value still shows.
        const std::string values = "select concat(count(*), ' rows: ', string_agg(" + value + ", ', ' order by " +
                                   value + ")) from " + table + whereOf(attempt);
        const std::string before = ask(values).asText();
        // An update that finds no rows is never refused, and would prove nothing. ASSERT ends the
        // whole test here, so a wrong document number is noticed at once.
        ASSERT_FALSE(before.starts_with("0 rows"));

        const std::string change = "update " + table + " set " + attempt.column + " = " + attempt.value;
        // Each attempt gets its own prompt, signed in as the clerk, so an error in one cannot
        // carry over into the next.
        EXPECT_EQ(Prompt(database.as("clerk")).refusal(change + whereOf(attempt)), attempt.refusal);
        // The message alone is not enough. An open column must really take the new value, which is
        // why the attempt's value has to differ from the demo's, and a refused one must be left
        // exactly as it was.
        if (attempt.refusal.empty())
            EXPECT_NE(ask(values).asText(), before);
        else
            EXPECT_EQ(ask(values).asText(), before);
    }
}

// Takes one movement through its whole cycle: posted, unposted, unsigned, signed and posted again.
// The same update of the lines is tried between the steps, and its answer tells which lock holds
// at that moment. The steps build on each other and cannot be reordered.
TEST_F(ClosedDocuments, AMovementOpensWhenItIsUnpostedAndUnsignedAndClosesWhenItIsPostedAgain)
{
    const Value transfer = ask("select Sys from DBA.INTransHdr where TrNo = $1", {mt});
    const std::string describe = "update DBA.INTransDtl set Description = $2 where Sys = $1::integer";
    const std::string sign = "update DBA.INTransHdrApproval set Approved = $2::smallint where Sys = $1::integer";
    Prompt clerk(database.as("clerk"));
    EXPECT_EQ(clerk.refusal("call DBA.MF_UnPosting('PLANT1', $1::integer, 'IN')", {transfer}), "");
    // Unposting lifts only the outer lock. The signature remains, so the refusal now speaks of
    // approval instead of posting.
    EXPECT_EQ(clerk.refusal(describe, {transfer, "Counted again"}), approvedMovement(mt));
    EXPECT_EQ(clerk.refusal(sign, {transfer, 0}), "");
    // With neither posting nor signature left, this is the one description that gets through.
    EXPECT_EQ(clerk.refusal(describe, {transfer, "Counted again"}), "");
    EXPECT_EQ(clerk.refusal(sign, {transfer, 1}), "");
    EXPECT_EQ(clerk.refusal("call DBA.IN_Post('PLANT1', $1::integer)", {transfer}), "");
    // The movement is signed and posted at this point, and the posting is what the message names.
    EXPECT_EQ(clerk.refusal(describe, {transfer, "Counted once more"}), posted(mt));
    // Distinct values over all the lines come down to a single text: the permitted update reached
    // each described line, and neither refused text was stored.
    EXPECT_EQ(
        ask("select string_agg(distinct Description, ',') from DBA.INTransDtl where Sys = $1", {transfer}).asText(),
        "Counted again");
}

using ClosedInTheWindows = WindowTest;

// What the forms still offer on a closed document passes the server, and needs no words.
TEST_F(ClosedInTheWindows, SaveWhatTheFormsLeaveOpen)
{
    // The kind is held by reference, which is sound because the kinds are constants that live as
    // long as the program.
    const struct {
        const DemoKind& kind;
        std::string number;
        // The label on the form and the database column behind it. Without a label nothing is
        // typed, and the column is only checked to have kept its value.
        std::string field, column; ///< one that the form leaves open, if it has one
    } cases[] = {
        {transferOrders, transferOrders.approved(), "", "String4"},
        {toolTransferOrders, toolTransferOrders.approved(), "Requested By", "String4"},
        {toolReturnOrders, toolReturnOrders.approved(), "Requested By", "String4"},
        {materialTransfers, mt, "", "TaxInvoiceNo"},
        {materialReturns, mr, "", "TaxInvoiceNo"},
        {toolTransfers, ttp, "Other Ref. 2", "TaxInvoiceNo"},
    };
    for (const auto& [kind, number, field, column] : cases) {
        SCOPED_TRACE(number);
        // Puts another user's name in the stamp first. Otherwise a form that saved nothing could
        // pass, because the clerk's name might already be there.
        execute("update " + kind.headers() + " set Changed_by = 'approver1' where TrNo = $1", {number});
        const std::string typed = field.empty() ? "" : "TYPED";
        // Has to be read before the form is saved, as it is the expected value where the form
        // offers no field to type in.
        const std::string typedBefore =
            ask("select " + column + " from " + kind.headers() + " where TrNo = $1", {number}).asText();
        Desk form = formOf(clerk, kind, number);
        if (!field.empty())
            form.type(field, typed);
        form.press("OK"); // a message box would fail the test
        // Collects the distinct stamps of the document's lines. The word clerk alone means that no
        // line still carries another name; one left over would give something like
        // approver1,clerk.
        const std::string stamps =
            "(select string_agg(distinct l.Changed_by, ',') from " + kind.lines() + " l where l.Sys = h.Sys)";
        // For the tool transfer order this expects clerk/TYPED/clerk. For the material one, the
        // middle part is whatever the column held before.
        EXPECT_EQ(ask("select concat(h.Changed_by, '/', h." + column + ", '/', " + stamps + ") from " + kind.headers() +
                          " h where TrNo = $1",
                      {number})
                      .asText(),
                  "clerk/" + (field.empty() ? typedBefore : typed) + "/clerk");
    }
}

// The form shows the movement as it was when it opened; the server holds it as it is.
TEST_F(ClosedInTheWindows, AFormLeftOpenWhileItsMovementIsPostedSavesNothingOfIt)
{
    const std::string number = materialTransfers.unapproved;
    const std::string reference = "select TrManualRef from DBA.INTransHdr where TrNo = $1";
    const Value before = ask(reference, {number});
    // The form is opened and filled in while the movement is still open, so the form itself has no
    // reason to stop the clerk.
    Desk form = formOf(clerk, materialTransfers, number).type("Manual Ref.", "Late");
    // Signs and then posts the movement behind the form's back. The signature is set on all of the
    // movement's approval rows.
    execute("update DBA.INTransHdrApproval a set Approved = 1, ApprovedDate = current_date from DBA.INTransHdr h "
            "where h.Sys = a.Sys and h.TrNo = $1",
            {number});
    execute("call DBA.IN_Post('PLANT1', $1)", {ask("select Sys from DBA.INTransHdr where TrNo = $1", {number})});

    // The server's refusal has to reach the clerk as a message, and the check after it makes sure
    // that the typed reference was not stored.
    EXPECT_THAT(form.press("OK").message().text, HasSubstr("Document " + number + " is posted and cannot be changed."));
    EXPECT_EQ(ask(reference, {number}), before);
}

} // namespace
} // namespace qarvo
