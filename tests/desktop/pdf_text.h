#pragma once

#include <QProcess>

namespace qarvo {

inline QStringList textOfPages(const QString& pdfFile)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", pdfFile, "-"});
    reader.waitForFinished();
    return QString::fromUtf8(reader.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
}

} // namespace qarvo
