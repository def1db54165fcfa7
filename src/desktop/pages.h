#pragma once

#include "platform/runtime/scene.h"

#include <QImage>
#include <QPageLayout>
#include <QTextDocument>

class QPrinter;

namespace qarvo {

/// A printout broken into A4 pages: the same pages in the preview, on paper and in a PDF file.
/// They lie on their side if the form's style says "size: landscape".
class Pages {
public:
    explicit Pages(const Printout& printout);

    [[nodiscard]] int count() const { return document_.pageCount(); }
    /// Of the whole sheet, in 96ths of an inch.
    [[nodiscard]] QSizeF size() const;
    [[nodiscard]] QPageLayout layout() const { return layout_; }

    /// Draws a page, counted from 0, with its number at the foot.
    void draw(int page, QPainter& painter) const;
    /// False unless every page that was asked for has gone out.
    [[nodiscard]] bool print(QPrinter& printer) const;
    [[nodiscard]] bool writePdf(const QString& file) const;

private:
    /// A form shows what it was filled with, and no file of this machine.
    class Document : public QTextDocument {
    protected:
        QVariant loadResource(int, const QUrl&) override { return {}; }
    };

    QString title_;
    QPageLayout layout_;
    QImage ruler_; ///< measures the text, so that the pages do not depend on the screen
    Document document_;
};

} // namespace qarvo
