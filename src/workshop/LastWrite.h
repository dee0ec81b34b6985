#pragma once

#include "KnownUnit.h"
#include "ProgrammingLog.h"
#include "UnitImage.h"

#include <optional>
#include <QDateTime>
#include <QString>

// What the last write to a unit left in it, as far as the program saw it:
// what a check after switching the unit off and on compares it with.
struct LastWrite
{
    UnitImage image;
    QDateTime when;
    // Its entry in the unit's history; empty where only the window knows it.
    QString entryFolder;
};

// The last write to the unit that holds `now`: the image after the last
// write of its history under `historyRoot` (its folder found by what the
// unit holds), or what the window knows of it (`known`) when a send or a
// restore left it known whole; the newer of the two. None when neither is
// there.
std::optional<LastWrite> LastWriteTo(const QString& historyRoot, const UnitImage& now,
                                     const KnownUnit* known);

// The log line of a check of the unit on `port`, now holding `now`, against
// the last write: done when it still holds it, failed when not.
ProgrammingLogEntry PowerCheckRun(const LastWrite& last, const UnitImage& now, bool holds,
                                  const QString& port);
