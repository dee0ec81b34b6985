#pragma once

#include "MessageSink.h"

#include <optional>
#include <QByteArray>
#include <QString>

// Text the program writes: its line feeds become CR LF, as the files have
// always been on the original platform; the bytes are Latin-1.
QByteArray ToCrLf(const QByteArray& text);

// The words of a failed save in one language: the causes a user can act on,
// and the sentence that names the file (%1) and the cause (%2).
struct FileTexts
{
    QString diskFull;
    QString quotaUsedUp;
    QString tooLarge;
    QString readOnly;
    QString noPermission;
    QString noFolder;
    QString isFolder;
    QString notRegularFile;
    QString notWrittenCompletely;
    QString notSaved;
    // Of a file taken in: it is not there, or larger (%1, "4 MB") than any of its kind.
    QString noSuchFile;
    QString largerThan;
    // The sentence that names the file (%1) and why it was not read (%2).
    QString notRead;
};

// English, the command-line tool's words; the window passes its language's.
const FileTexts& EnglishFileTexts();

// Replaces the file at path with bytes in one step: the old file stays
// untouched unless the whole new one was written. On failure `reason` says
// why in the user's words ("the disk is full") and false is returned.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* reason,
                         const FileTexts& texts = EnglishFileTexts());

// The same, telling the user which file and why when it fails.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, MessageSink& sink,
                        const FileTexts& texts = EnglishFileTexts());

// Why a file operation failed, from the system's error number: the causes a
// user can act on in plain words, any other one as the system says it.
QString FileErrorInWords(int errorNumber, const QString& systemText,
                         const FileTexts& texts = EnglishFileTexts());

// Why a new file cannot be written at path, checked before any work that
// would end in writing it: no name, a folder, a device or pipe (anything but
// a regular file), a folder that does not exist or may not be written.
// Nothing when it looks writable.
std::optional<QString> OutputPathProblem(const QString& path);
