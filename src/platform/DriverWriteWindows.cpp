#include "DriverWrite.h"

// An overlapped handle takes no plain write: everything goes through the port.
qsizetype WriteToDriver(qintptr, const QByteArray&)
{
    return 0;
}
