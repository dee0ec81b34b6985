#pragma once

#include <QString>

// "Verify after sending": whether the window reads a send back and compares
// it. On until the user turns it off; remembered per user under the key.
bool ReadVerifyAfterSending(const QString& keyName);
void WriteVerifyAfterSending(const QString& keyName, bool on);
