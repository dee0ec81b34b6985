#pragma once

#include <QByteArray>

// Writes a file's bytes to standard output as they are. Text written there
// gets the system's line ends (on Windows every "\n" becomes "\r\n"), which
// would break a PDF or a catalogue. Buffered like any output: the caller
// flushes standard output and checks it once at the end.
void WriteBytesToStandardOutput(const QByteArray& bytes);
