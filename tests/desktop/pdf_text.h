#pragma once

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace qarvo {

inline QStringList textOfPages(const QString& pdfFile)
{
    // Once QProcess has started a program, the thread sanitizer no longer sees this thread's locks.
    const QString command = "pdftotext -layout '" + QString(pdfFile).replace("'", R"('\'')") + "' -";
    FILE* output = popen(qPrintable(command), "r");
    if (!output)
        return {};
    QFile reader;
    const QByteArray text = reader.open(output, QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
    reader.close();
    pclose(output);
    return QString::fromUtf8(text).split('\f', Qt::SkipEmptyParts);
}

} // namespace qarvo
