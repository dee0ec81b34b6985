#pragma once

#include "MessageSink.h"

#include <QByteArray>
#include <QString>

// Text the program writes: its line feeds become CR LF, as the files have
// always been on the original platform; the bytes are Latin-1.
QByteArray ToCrLf(const QByteArray& text);

// Replaces the file at path with bytes in one step: the old file stays
// untouched unless the whole new one was written. On failure the user is
// told which file and why, and false is returned.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, MessageSink& sink);
