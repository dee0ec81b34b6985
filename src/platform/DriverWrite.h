#pragma once

#include <QByteArray>
#include <QtGlobal>

// Hands bytes straight to the driver of an open serial line (`handle` is the
// port's own), without waiting and without the port's write buffer: the
// number of bytes the driver took, or -1 when it took none. Where the system
// has no such call it takes none (0): the port's buffer sends them all.
qsizetype WriteToDriver(qintptr handle, const QByteArray& bytes);
