#include "FileSaving.h"

#include <QDir>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Writes everything or fails with the system's reason. Unbuffered on
// purpose: a buffered QFileDevice can report a short write (a full disk, a
// size limit) as success, and the truncated file would then replace the old one.
bool WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += qsizetype(n);
    }
#ifdef Q_OS_UNIX
    // The new file must be on the disk before it replaces the old one.
    if (::fsync(file.handle()) != 0)
        return false;
#endif
    return true;
}

} // namespace

QByteArray ToCrLf(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() + text.count('\n'));
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, MessageSink& sink)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, bytes) &&
        file.commit())
        return true;
    QString reason = file.errorString();
    if (file.error() == QFileDevice::NoError)
        reason = QStringLiteral("the file could not be written completely");
    file.cancelWriting();
    sink.showMessage({QStringLiteral("%1 could not be saved: %2. The file was not changed.")
                          .arg(QDir::toNativeSeparators(path), reason),
                      MessageIcon::Error});
    return false;
}
