#pragma once

#include <QString>
#include <QStringList>

// The problems of one file or one start-up, joined for a single message.
// A damaged file can have thousands: the message names the first `named`
// and counts the rest in `andMore` (%1 the count; English by default, the
// window gives its language's), so that it stays readable.
QString JoinProblems(const QStringList& problems,
                     const QString& andMore = QStringLiteral(" and %1 more"), qsizetype named = 10);
