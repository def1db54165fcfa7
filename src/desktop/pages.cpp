/*
 * Lays a printout's HTML out once, in units of 1/96 inch, and draws single pages of it onto a
 * painter that the caller has scaled. The constructor fixes the paper, the font and the page
 * breaks against a one-pixel image instead of a screen. Printing and PDF output both run through
 * print, which scales those units to the device and calls draw for each wanted page.
 */
#include "desktop/pages.h"

#include "desktop/appearance.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextTable>

namespace qarvo {
namespace {

constexpr int dotsPerInch = 96;
constexpr double margin = 0.55 * dotsPerInch;
constexpr double footHeight = 0.3 * dotsPerInch;

QPageLayout layoutOf(const Printout& printout)
{
    // A text that is not found gives npos, the largest value. So a missing style means portrait,
    // and a style without any body tag still means landscape.
    const bool liesOnItsSide = printout.html.find("size: landscape") < printout.html.find("<body");
    return {QPageSize(QPageSize::A4), liesOnItsSide ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
}

/// A table without a head is one piece, such as the boxes to sign in: it moves to the next page whole.
void keepPlainTablesWhole(QTextDocument& document)
{
    const auto pageAt = [&](double y) { return static_cast<int>(y / document.pageSize().height()); };
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->format().headerRowCount() > 0)
            continue;
        // Measured anew for each table, since moving an earlier one to the next page shifts those
        // after it.
        const QRectF place = document.documentLayout()->frameBoundingRect(table);
        // A table at least as high as a page could not be kept whole anywhere, so it may break
        // where it falls.
        if (pageAt(place.top()) != pageAt(place.bottom()) && place.height() < document.pageSize().height()) {
            QTextTableFormat format = table->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(format);
        }
    }
}

} // namespace

Pages::Pages(const Printout& printout)
    : title_(qt(printout.title)), layout_(layoutOf(printout)), ruler_(1, 1, QImage::Format_RGB32)
{
    // 96 / 0.0254 is 3779.5, rounded to 3780 dots per metre.
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    ruler_.setDotsPerMeterX(dotsPerMetre);
    ruler_.setDotsPerMeterY(dotsPerMetre);
    document_.documentLayout()->setPaintDevice(&ruler_);

    QFont font;
    font.setPointSizeF(9);
    font.setHintingPreference(QFont::PreferNoHinting);
    document_.setDefaultFont(font);
    document_.setUseDesignMetrics(true);
    document_.setDocumentMargin(0);
    document_.setHtml(qt(printout.html));
    // The body is the sheet less 105.6 units of width and 134.4 of height: two margins of 52.8
    // each way, and 28.8 for the foot. It must be set before plain tables are checked, as they are
    // compared with the page height.
    document_.setPageSize(size() - QSizeF(2 * margin, 2 * margin + footHeight));
    keepPlainTablesWhole(document_);
}

QSizeF Pages::size() const
{
    return layout_.fullRectPixels(dotsPerInch).size();
}

// The painter's origin must be the sheet's upper left corner, with one unit for 1/96 inch. The
// document is one long column: for page 2 it is moved up by two body heights, and the clip hides
// the rest.
void Pages::draw(int page, QPainter& painter) const
{
    const QSizeF body = document_.pageSize();
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, page * body.height()), body);
    // The default palette follows the desktop's colours, which may be light text on dark.
    context.palette.setColor(QPalette::Text, Qt::black);

    painter.save();
    painter.translate(margin, margin - context.clip.top());
    painter.setClipRect(context.clip.adjusted(-2, 0, 2, 0), Qt::IntersectClip);
    document_.documentLayout()->draw(&painter, context);
    painter.restore();

    QFont font = document_.defaultFont();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    const QRectF foot(margin, margin + body.height(), body.width(), footHeight);
    painter.drawText(foot, Qt::AlignBottom | Qt::AlignLeft, title_);
    painter.drawText(foot, Qt::AlignBottom | Qt::AlignRight, QString("Page %1 of %2").arg(page + 1).arg(count()));
}

bool Pages::print(QPrinter& printer) const
{
    // Puts the origin at the edge of the paper, because draw adds the margins itself.
    printer.setFullPage(true);
    printer.setDocName(title_);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF paper = printer.paperRect(QPrinter::DevicePixel).size();
    const double scale = std::min(paper.width() / size().width(), paper.height() / size().height());
    painter.scale(scale, scale);

    const QPageRanges wanted = printer.pageRanges();
    // A printer that cannot repeat the job gets the pages again in sequence: two copies of three
    // pages go out as 1, 2, 3, 1, 2, 3.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    int printed = 0;
    for (int sheet = 0; sheet < copies * count(); ++sheet) {
        const int page = sheet % count();
        if (!wanted.isEmpty() && !wanted.contains(page + 1))
            continue;
        // Beginning to paint has already opened the first page, so a new one is only needed from
        // the second printed page on. Skipped pages leave no blank sheets.
        if (printed++ > 0 && !printer.newPage())
            return false;
        draw(page, painter);
    }
    // The painter ends first, so that an error in finishing the job shows in the printer's state.
    // A range that matches no page counts as failure.
    return painter.end() && printed > 0 && printer.printerState() != QPrinter::Error;
}

bool Pages::writePdf(const QString& file) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageLayout(layout_);
    return print(printer);
}

} // namespace qarvo
