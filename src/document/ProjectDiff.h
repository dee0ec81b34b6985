#pragma once

#include "Project.h"

#include <QStringList>

// How two projects differ in what a project file holds, one line each: an
// option by its name ("shift delay time: 0 -> 40"; also the tooth angle,
// digital start, program, offset angle and correction a project without an
// engine carries), a curve's limiter, and the points of each curve by rpm
// ("curve 5: 7000 rpm: 15.75 -> 18.25"; a point that only one project has
// is said to be "only in" its name). Points are compared as the file keeps
// them: whole rpm, advance in hundredths; where a curve's rpm do not rise
// from point to point, point by point ("curve 2: point 3: 16000 rpm 0.00
// -> 7000 rpm 30.00"). Two projects without a difference send the same frames.
// Empty when the two are the same. The words are English: scripts read them.
QStringList ProjectDifferences(const Project& a, const Project& b, const QString& nameA,
                               const QString& nameB);
