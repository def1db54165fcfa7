/*
 * Prints forms to PDF, turns the PDF back into text and checks what a reader would find on the
 * paper. The tests all go through pagesOf, which writes to one file in the fixture's temporary
 * folder and hands back one string per page. Expected texts are therefore written with single
 * blanks, and may run across what were separate lines or columns in the layout.
 */
#include "support/printed_forms.h"

#include "desktop/pages.h"
#include "desktop/pdf_text.h"
#include "support/window_test.h"

#include <QTemporaryDir>

namespace qarvo {
namespace {

using testing::HasSubstr;

class PrintedForms : public WindowTest {
protected:
    /// What the pages of the PDF say, with single blanks between the words and without ligatures.
    QStringList pagesOf(const Printout& printout)
    {
        // The name is the same at every call, so a second printout in a test replaces the first;
        // only the returned strings outlast the call.
        const QString file = folder_.filePath("form.pdf");
        EXPECT_TRUE(Pages(printout).writePdf(file));
        QStringList pages = textOfPages(file);
        for (QString& page : pages)
            page = page.normalized(QString::NormalizationForm_KC).simplified();
        return pages;
    }

private:
    QTemporaryDir folder_;
};

TEST_F(PrintedForms, EveryKindShowsItsHeaderLinesAndBoxesToSign)
{
    for (const PrintedForm& form : printedForms) {
        const QStringList pages = pagesOf(form.print(clerk).printout());
        ASSERT_EQ(pages.size(), 1) << form.name;
        std::string rest = pages.front().toStdString();
        EXPECT_THAT(rest, HasSubstr(std::string(form.title) + " " + form.number));
        // Cutting the page off behind each text that was found makes this a check of order too: a
        // text that stands only above its predecessor is no longer there. The ASSERT must come
        // before the erase, since a failed find gives npos, and npos plus the size wraps round to
        // a small number.
        for (const std::string text : form.texts) {
            ASSERT_THAT(rest, HasSubstr(text)) << form.name;
            rest.erase(0, rest.find(text) + text.size());
        }
    }
}

TEST_F(PrintedForms, EveryPageOfALongOrderHasTheColumnHeadsAndTheOrdersNumber)
{
    execute(makeLongOrder);
    const QStringList pages = pagesOf(longOrderForm.print(clerk).printout());
    ASSERT_GT(pages.size(), 3);
    for (int page = 0; page < pages.size(); ++page) {
        const std::string text = pages[page].toStdString();
        // Column heads are asked for only where an item stands; a page without one needs no more
        // than the number below.
        if (pages[page].contains("BOLT")) {
            EXPECT_THAT(text, HasSubstr("No Item Description"));
        }
        EXPECT_THAT(text,
                    HasSubstr(QString("PTO-03-0003 Page %1 of %2").arg(page + 1).arg(pages.size()).toStdString()));
    }
    // Each line must appear exactly once, so one lost or repeated at a page break shows.
    // simplified() has trimmed the pages, and the blank put in by join replaces the one that the
    // pattern needs where a line opens or ends a page.
    for (int line = 3; line <= 200; ++line)
        EXPECT_EQ(pages.join(' ').count(QString(" %1 BOLT Bolt, size %1. ").arg(line)), 1) << line;
    EXPECT_THAT(pages.front().toStdString(), HasSubstr("Use the north door. Ask for Jürgen."));
    EXPECT_THAT(pages.join(' ').toStdString(), HasSubstr("size 199. 2,487.5 EA"));
}

TEST_F(PrintedForms, TheBoxesToSignAreNeverCutByTheEndOfAPage)
{
    const Printout order = printedForms.front().print(clerk).printout();
    // Nine spacers, from 480 to 720 pixels, move the boxes down step by step towards and past the
    // end of a page. On each page the two texts must both be there or both be missing.
    for (int room = 480; room <= 720; room += 30) {
        Printout pushedDown = order;
        // The 6 is the length of "<body>", so the spacer goes just behind the tag. The form's HTML
        // must have that tag without attributes, or find gives npos.
        pushedDown.html.insert(pushedDown.html.find("<body>") + 6,
                               "<p style='margin-bottom: " + std::to_string(room) + "px'>.</p>");
        for (const QString& page : pagesOf(pushedDown))
            EXPECT_EQ(page.contains("Issued by stores"), page.contains("Name, date and")) << room;
    }
}

} // namespace
} // namespace qarvo
