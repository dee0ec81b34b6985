/*
 * Runs the pdftotext program on a PDF and turns its standard output into words with boxes or into
 * one plain string. Both readers share one helper that starts the process, waits for it and
 * records a test failure when the run goes wrong. A failed run yields empty output, so the callers
 * go on and return an empty result.
 */
#include "PdfText.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QByteArray RunPdfToText(const QStringList& options, const QString& pdfPath)
{
    QProcess process;
    // The "-" in place of an output file sends the text to standard output.
    process.start(QStringLiteral("pdftotext"), options + QStringList{pdfPath, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdfPath.toStdString() << ": "
                      << process.readAllStandardError().constData();
        return {};
    }
    return process.readAllStandardOutput();
}

QString Unescaped(QString text)
{
    // "&amp;" comes last: done first, "&amp;lt;" would turn into "&lt;" and then wrongly into "<".
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

bool PdfReaderAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

PdfLayout PdfWords(const QString& pdfPath)
{
    const QString html = QString::fromUtf8(RunPdfToText({QStringLiteral("-bbox")}, pdfPath));
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    PdfLayout layout;
    for (const auto& match : item.globalMatch(html)) {
        // The "<page " alternative has no groups, so an empty first capture marks a new page.
        if (match.captured(1).isEmpty()) {
            ++layout.pages;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        layout.words.push_back(
            {layout.pages - 1, QRectF(topLeft, bottomRight), Unescaped(match.captured(5))});
    }
    return layout;
}

QString PdfText(const QString& pdfPath)
{
    return QString::fromUtf8(RunPdfToText({QStringLiteral("-raw")}, pdfPath)).simplified();
}
