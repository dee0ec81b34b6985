/*
 * Reads a file or an open stream whole into memory, up to a limit in bytes. ReadInputFile refuses
 * what is missing, not regular or already too large before opening it, then leaves the reading to
 * ReadInputDevice, which applies the limit again to the bytes that really arrive.
 */
#include "InputFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString SizeInWords(qint64 bytes)
{
    constexpr qint64 kMega = 1024 * 1024;
    // Division rounds down, so 1.5 MB reads "1 MB"; anything under 1 KB is shown as "1 KB", not 0.
    return bytes >= kMega ? QStringLiteral("%1 MB").arg(bytes / kMega)
                          : QStringLiteral("%1 KB").arg(qMax<qint64>(1, bytes / 1024));
}

} // namespace

std::optional<QByteArray> ReadInputDevice(QIODevice& device, qint64 maxBytes, QString* reason,
                                          const FileTexts& texts)
{
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray bytes;
    // One byte past the bound tells a file that is too large from one that fills it.
    while (bytes.size() <= maxBytes) {
        // With a limit of 100 the first read asks for at most 101 bytes: 100 pass, 101 are
        // refused.
        const QByteArray chunk = device.read(qMin(kChunk, maxBytes + 1 - bytes.size()));
        // An empty chunk means the end or a failed read alike.
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > maxBytes) {
        *reason = texts.largerThan.arg(SizeInWords(maxBytes));
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> ReadInputFile(const QString& path, qint64 maxBytes, QString* reason,
                                        const FileTexts& texts)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *reason = texts.noSuchFile;
        return std::nullopt;
    }
    if (!info.isFile()) {
        *reason = info.isDir() ? texts.isFolder : texts.notRegularFile;
        return std::nullopt;
    }
    if (info.size() > maxBytes) {
        *reason = texts.largerThan.arg(SizeInWords(maxBytes));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    // The file may grow between the look and the read: the bound holds for the read.
    auto bytes = ReadInputDevice(file, maxBytes, reason, texts);
    // Tells a failed read from a normal end, so a partial file is not returned as whole.
    if (bytes && file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}
