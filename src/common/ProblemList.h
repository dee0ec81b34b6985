#pragma once

#include <QString>
#include <QStringList>

// The problems of one file or one start-up, joined for a single message.
// A damaged file can have thousands: the message names the first `named`
// and counts the rest, so that it stays readable.
QString JoinProblems(const QStringList& problems, qsizetype named = 10);
