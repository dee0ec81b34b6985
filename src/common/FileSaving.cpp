#include "FileSaving.h"

#include "DiskSync.h"
#include "FileError.h"

#include <cerrno>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Writes everything or fails, leaving the cause to LastFileError(). Unbuffered on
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
    // The new file must be on the disk before it replaces the old one.
    return SyncToDisk(file);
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

const FileTexts& EnglishFileTexts()
{
    static const FileTexts texts{
        .diskFull = QStringLiteral("the disk is full"),
        .quotaUsedUp = QStringLiteral("the disk quota is used up"),
        .tooLarge = QStringLiteral("the file would be larger than this system allows"),
        .readOnly = QStringLiteral("the disk is read-only"),
        .noPermission = QStringLiteral("no permission to write there"),
        .noFolder = QStringLiteral("the folder does not exist"),
        .isFolder = QStringLiteral("it is a folder"),
        .notRegularFile = QStringLiteral("it is not a regular file"),
        .notWrittenCompletely = QStringLiteral("the file could not be written completely"),
        .notSaved = QStringLiteral("%1 could not be saved: %2. The file was not changed."),
        .noSuchFile = QStringLiteral("no such file"),
        .largerThan = QStringLiteral("it is larger than %1, more than a file of its kind can hold"),
        .notRead = QStringLiteral("%1 could not be read: %2.")};
    return texts;
}

QString FileErrorInWords(int errorNumber, const QString& systemText, const FileTexts& texts)
{
    switch (errorNumber) {
    case ENOSPC:
        return texts.diskFull;
#ifdef EDQUOT
    case EDQUOT:
        return texts.quotaUsedUp;
#endif
    case EFBIG:
        return texts.tooLarge;
    case EROFS:
        return texts.readOnly;
    case EACCES:
    case EPERM:
        return texts.noPermission;
    case ENOENT:
    case ENOTDIR:
        return texts.noFolder;
    case EISDIR:
        return texts.isFolder;
    default: {
        // The words go into a sentence that ends itself.
        QString words = systemText.trimmed();
        while (words.endsWith(QLatin1Char('.')))
            words.chop(1);
        return words.isEmpty() ? texts.notWrittenCompletely : words;
    }
    }
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* reason,
                         const FileTexts& texts)
{
    // A device, a pipe or a socket would be replaced by a regular file.
    if (const QFileInfo existing(path); existing.exists() && !existing.isFile()) {
        *reason = existing.isDir() ? texts.isFolder : texts.notRegularFile;
        return false;
    }
    QSaveFile file(path);
    ClearFileError();
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, bytes) &&
        file.commit())
        return true;
    const int cause = LastFileError();
    *reason = FileErrorInWords(
        cause, file.error() == QFileDevice::NoError ? QString() : file.errorString(), texts);
    file.cancelWriting();
    return false;
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, MessageSink& sink,
                        const FileTexts& texts)
{
    QString reason;
    if (WriteFileAtomically(path, bytes, &reason, texts))
        return true;
    sink.showMessage(
        {texts.notSaved.arg(QDir::toNativeSeparators(path), reason), MessageIcon::Error});
    return false;
}

std::optional<QString> OutputPathProblem(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || file.fileName().isEmpty())
        return QStringLiteral("no file name was given");
    if (file.isDir())
        return QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(path));
    // Writing replaces the file: a device or a pipe must never become one.
    if (file.exists() && !file.isFile())
        return QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(path));
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("no permission to write in %1")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return std::nullopt;
}
