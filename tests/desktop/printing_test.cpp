/*
 * Prints a long list from a procedure at the real host and checks the answer that the procedure
 * gets and the files that are left. The fixture points QARVO_PRINT_FOLDER at a temporary folder,
 * print() starts the procedure, and its answer arrives in printed. That answer may come long after
 * print() has returned, because a preview or a message keeps the procedure waiting for keys.
 */
#include "desktop/pages.h"
#include "desktop/pdf_text.h"
#include "desktop/typist.h"
#include "platform/classes/session.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

#include <QDir>

namespace qarvo {
namespace {

using testing::HasSubstr;

Printout longList(bool isPreview)
{
    std::string html = "<table width='100%'><thead><tr><th>Item and Quantity</th></tr></thead>";
    for (int line = 1; line <= 150; ++line)
        html += "<tr><td>Bolt " + std::to_string(line) + ".</td></tr>";
    // The "../" would lead out of the print folder if the title became a file name as it stands.
    // The test that finds its one file in that folder covers this too.
    return {.title = "../Picking list", .html = html + "</table>", .isPreview = isPreview};
}

class Printing : public DatabaseTest {
protected:
    // The members are built before this body runs, so the typist's host already exists when the
    // variable is set.
    Printing() { qputenv("QARVO_PRINT_FOLDER", folder.path().toLocal8Bit()); }
    ~Printing() override { qunsetenv("QARVO_PRINT_FOLDER"); }

    void print(bool isPreview)
    {
        // isPreview is captured by value because the procedure can still be waiting when print()
        // has returned.
        typist.open([=, this] { printed = Session::current().awaitPrinting(longList(isPreview)); }).wait();
    }
    [[nodiscard]] QFileInfoList files() const { return QDir(folder.path()).entryInfoList(QDir::Files); }

    QTemporaryDir folder;
    // Empty until awaitPrinting has returned, which tells "still waiting" from the answer false.
    std::optional<bool> printed;
    Typist typist{database.as("clerk")};
};

TEST_F(Printing, EveryPageHasTheTablesHeadAndItsNumberAndNoLineIsLost)
{
    print(false);
    EXPECT_EQ(printed, true);
    ASSERT_EQ(files().size(), 1);
    const QStringList pages = textOfPages(files().front().filePath());
    ASSERT_GT(pages.size(), 1);
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_THAT(pages[page].toStdString(), HasSubstr("Item and Quantity"));
        EXPECT_TRUE(pages[page].contains(QString("Page %1 of %2").arg(page + 1).arg(pages.size())));
    }
    EXPECT_EQ(pages.join("").count("Bolt"), 150);
}

TEST_F(Printing, NeitherAPreviewNorAFailureCountsAsPrinted)
{
    print(true);
    // The preview is still open here, so the procedure has had no answer yet.
    EXPECT_EQ(printed, std::nullopt);
    typist.type("<PgDown><Esc>");
    // The exchange empties printed again, so that the false at the end can only come from the
    // second printing.
    EXPECT_EQ(std::exchange(printed, std::nullopt), false);
    EXPECT_TRUE(files().isEmpty());

    // Without its folder the file cannot be written, and the procedure goes on only after the
    // message has been answered.
    folder.remove();
    print(false);
    EXPECT_THAT(typist.message(), HasSubstr("Cannot write"));
    typist.type("<Return>");
    EXPECT_EQ(printed, false);
}

} // namespace
} // namespace qarvo
