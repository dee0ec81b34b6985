#pragma once

#include "Project.h"

#include <QStringList>

// How two projects differ in what a project file holds, one line each: an
// option by its name ("shift delay time: 0 -> 40"), a curve's limiter, and
// the points of each curve by rpm ("curve 5: 7000 rpm: 15.75 -> 18.25"; a
// point that only one project has is said to be "only in" its name). Points
// are compared as the file keeps them: whole rpm, advance in hundredths.
// Empty when the two are the same. The words are English: scripts read them.
QStringList ProjectDifferences(const Project& a, const Project& b, const QString& nameA,
                               const QString& nameB);
