#pragma once

#include "MessageSink.h"

#include <optional>
#include <QByteArray>
#include <QString>

// Text the program writes: its line feeds become CR LF, as the files have
// always been on the original platform; the bytes are Latin-1.
QByteArray ToCrLf(const QByteArray& text);

// Replaces the file at path with bytes in one step: the old file stays
// untouched unless the whole new one was written. On failure `reason` says
// why in the user's words ("the disk is full") and false is returned.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* reason);

// The same, telling the user which file and why when it fails.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, MessageSink& sink);

// Why a file operation failed, from the system's error number: the causes a
// user can act on in plain words, any other one as the system says it.
QString FileErrorInWords(int errorNumber, const QString& systemText);

// Why a new file cannot be written at path, checked before any work that
// would end in writing it: no name, a folder, a folder that does not exist
// or may not be written. Nothing when it looks writable.
std::optional<QString> OutputPathProblem(const QString& path);
