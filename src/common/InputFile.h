#pragma once

#include "FileSaving.h"

#include <optional>
#include <QByteArray>
#include <QString>

class QIODevice;

// Every file the program takes in (points, unit images and unit files, the
// catalogue) holds a bounded amount: a unit has so many registers, a curve so
// many points. Reading stops at the bound, so a huge file, a sparse one or a
// device that never ends (/dev/zero) is refused in one line instead of
// filling the memory.

// The whole file, read in chunks; nothing and the reason in words when it is
// missing, a folder, not a regular file (a pipe or a device), larger than
// maxBytes or unreadable.
std::optional<QByteArray> ReadInputFile(const QString& path, qint64 maxBytes, QString* reason,
                                        const FileTexts& texts = EnglishFileTexts());

// What an open stream (standard input) holds, as long as it ends within maxBytes.
std::optional<QByteArray> ReadInputDevice(QIODevice& device, qint64 maxBytes, QString* reason,
                                          const FileTexts& texts = EnglishFileTexts());
