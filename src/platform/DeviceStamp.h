#pragma once

#include <QString>

// What tells one device in the place of `path` from another that took its
// place later (a USB serial adapter plugged out and in again, another
// pseudo-terminal under the same name): empty when the system cannot tell,
// or nothing is there.
QString DeviceStamp(const QString& path);
