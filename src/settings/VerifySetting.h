#pragma once

#include <QString>

// "Verify after sending": whether the window reads a send back and compares
// it. On until the user turns it off; remembered per user under the key.
bool ReadVerifyAfterSending(const QString& keyName);
void WriteVerifyAfterSending(const QString& keyName, bool on);

// "Verify every register": a send of the changes reads back every register a
// full send writes, not only those it wrote. Off unless the user turns it on
// (it costs the line time of a full read-back).
bool ReadVerifyEveryRegister(const QString& keyName);
void WriteVerifyEveryRegister(const QString& keyName, bool on);

// "Back up the unit before writing": a send or restore first keeps what the
// unit holds in its history (reading it when it is not known). On until the
// user turns it off: a write without a way back is the riskier mistake.
bool ReadBackupBeforeWriting(const QString& keyName);
void WriteBackupBeforeWriting(const QString& keyName, bool on);
