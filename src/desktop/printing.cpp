/*
 * Turns a printout into one of three things: a preview window, a PDF file written at once, or the
 * system's print dialog. All of them lay the printout out through Pages and report through the
 * same answer callback, which gets yes only when printing or writing succeeded. A preview thus
 * always answers no. A file that cannot be written leads to a message box, and the answer waits
 * until that is closed.
 */
#include "desktop/appearance.h"
#include "desktop/notice.h"
#include "desktop/pages.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace qarvo {
namespace {

/// The pages one below the other, as wide as the window.
class Sheets : public QWidget {
public:
    explicit Sheets(const Printout& printout) : pages(printout) {}

    bool hasHeightForWidth() const override { return true; }
    // Each sheet has a gap above it and the last one also a gap below. Two sheets 1123 high take 2
    // * 1137 + 14 = 2288 units before scaling.
    int heightForWidth(int width) const override { return qRound(scaleAt(width) * (pages.count() * pitch() + gap)); }

    const Pages pages;
    static constexpr double gap = 14;

protected:
    // The scroll area fits this widget to its own size but not below the minimum height, and that
    // is what makes the pages scroll.
    void resizeEvent(QResizeEvent*) override { setMinimumHeight(heightForWidth(width())); }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().dark());
        painter.setRenderHint(QPainter::Antialiasing);
        const double scale = scaleAt(width());
        // The gap above a sheet counts as part of it. In the gap below the last sheet, first
        // equals the page count and the loop draws nothing.
        const int first = static_cast<int>(event->rect().top() / scale / pitch());
        const int last = std::min(pages.count() - 1, static_cast<int>(event->rect().bottom() / scale / pitch()));
        for (int page = first; page <= last; ++page) {
            // Set afresh for each page rather than added to the previous one, so every sheet is
            // placed from the widget's own corner.
            painter.setTransform(QTransform::fromScale(scale, scale).translate(gap, gap + page * pitch()));
            painter.fillRect(QRectF({}, pages.size()), Qt::white);
            pages.draw(page, painter);
        }
    }

private:
    [[nodiscard]] double pitch() const { return pages.size().height() + gap; }
    [[nodiscard]] double scaleAt(int width) const { return width / (pages.size().width() + 2 * gap); }
};

Notice previewOf(const Printout& printout, const Notice::Answer& answer, QWidget* parent)
{
    auto* preview = new Staying<QDialog>(parent);
    preview->setWindowTitle("Preview - " + qt(printout.title));
    auto* sheets = new Sheets(printout);
    auto* scroller = new QScrollArea;
    scroller->setWidget(sheets);
    scroller->setWidgetResizable(true);
    // A bar that came and went would change the width, hence the scale and the height, and so its
    // own need to be there.
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* close = new QPushButton("&Close");
    const int count = sheets->pages.count();

    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(count == 1 ? "1 page" : QString("%1 pages").arg(count)), 1);
    foot->addWidget(close);
    auto* layout = new QVBoxLayout(preview);
    layout->addWidget(scroller);
    layout->addLayout(foot);
    placeWindow(*preview, (sheets->pages.size() + QSizeF(2 * Sheets::gap + 40, 100)).toSize());

    QObject::connect(close, &QPushButton::clicked, preview, &QDialog::reject);
    QObject::connect(preview, &QDialog::finished, [answer] { answer(false); });
    // Escape, Enter and the accelerator C close the preview. Other keys go to the scroll bar,
    // whichever widget has the focus.
    return {preview, [preview, scroller](const Keystroke& stroke) {
                const Key key = procedureKey(stroke, ControlKind::list);
                if (key == Key::escape || key == Key::enter || stroke.accelerator() == 'C')
                    preview->reject();
                else
                    stroke.sendTo(*scroller->verticalScrollBar());
            }};
}

/// A name that no file in the folder has yet.
QString newPdfFile(const QDir& folder, const Printout& printout)
{
    // Each run of other characters becomes one underscore: "Invoice #12: draft" gives
    // "Invoice_12_draft". No percent sign is left either, so the name cannot disturb the
    // placeholders below.
    const QString name = qt(printout.title).replace(QRegularExpression("[^A-Za-z0-9_-]+"), "_").left(100);
    QString file = folder.filePath(name + ".pdf");
    // The first file has no number, and the next ones end in _2, _3 and so on.
    for (int number = 2; QFile::exists(file); ++number)
        file = folder.filePath(QString("%1_%2.pdf").arg(name).arg(number));
    return file;
}

Notice printDialogOf(const Printout& printout, const Notice::Answer& answer, QWidget* parent)
{
    // The dialog only borrows the printer. The handler connected below holds shared copies of
    // printer and pages, which keeps both alive as long as the dialog exists.
    const auto pages = std::make_shared<Pages>(printout);
    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(pages->layout());
    printer->setDocName(qt(printout.title));
    if (printer->outputFormat() == QPrinter::PdfFormat) // there is no printer
        printer->setOutputFileName(newPdfFile(QDir::home(), printout));

    auto* dialog = new QPrintDialog(printer.get(), parent);
    dialog->setMinMax(1, pages->count());
    QObject::connect(dialog, &QDialog::finished, [=](int result) {
        // Nothing is printed if the user cancels. Cancelling and failing both answer no, but only
        // a failure is reported, and the answer waits until that warning is closed.
        const bool isPrinted = result == QDialog::Accepted && pages->print(*printer);
        if (result == QDialog::Accepted && !isPrinted)
            QMessageBox::warning(parent, "Print", "The document could not be printed.");
        answer(isPrinted);
    });
    const auto hear = [dialog](const Keystroke& stroke) {
        stroke.sendTo(dialog->focusWidget() ? *dialog->focusWidget() : *dialog);
    };
    return {.window = dialog, .hear = hear, .readsKeysItself = true};
}

} // namespace

Notice noticeOf(const Printout& printout, const Notice::Answer& answer, QWidget* parent)
{
    // Checked first, so a preview opens even when a print folder is set.
    if (printout.isPreview)
        return previewOf(printout, answer, parent);
    const QString folder = qEnvironmentVariable("QARVO_PRINT_FOLDER");
    if (folder.isEmpty())
        return printDialogOf(printout, answer, parent);

    // The answer is given before this function returns, so the caller must be ready for it and
    // must accept a notice without a window.
    if (Pages(printout).writePdf(newPdfFile(folder, printout))) {
        answer(true);
        return {};
    }
    const Message failure{"Cannot write to the folder " + folder.toStdString(), "Print", MessageIcon::error};
    return noticeOf(
        failure, [answer](bool) { answer(false); }, parent);
}

} // namespace qarvo
