#include "DeviceStamp.h"

// A COM port has no file of its own to tell one adapter from the next.
QString DeviceStamp(const QString&)
{
    return QString();
}
