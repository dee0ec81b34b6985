#pragma once

#include "LinkSession.h"
#include "Project.h"
#include "RegisterDifference.h"
#include "SendPlan.h"

#include <map>
#include <QStringList>
#include <vector>

// The registers of `plan` whose value `unit` (an image, or registers just
// read) does not hold, in the plan's order. A register `unit` does not know
// is left out: nothing can be said of what it holds.
std::vector<RegisterDifference> PlanDifferences(const std::vector<RegisterWrite>& plan,
                                                const std::map<int, int>& unit);

// The registers a send of the project would change on a unit that holds `image`.
std::vector<RegisterDifference>
DifferencesFromImage(const Project& project, LinkTransport transport, const UnitImage& image);

// What a send of the project would change on a unit that holds the
// `differences`' values, in the tuner's terms, one change a line: first
// each curve's rpm ranges that change (adjacent table entries form one
// range), largest change first, by the largest advance change within the
// range, project minus unit ("curve 2, 4,000–9,000 rpm: up to +1.50°"); then
// every other register as what it means, old → new ("rev limiters of curves
// 1 and 2: 5012 → 5140"). One line saying so when nothing changes. In the
// language's words and numbers; English, the command-line tool's, by default.
QStringList ChangeSummary(const Project& project, LinkTransport transport,
                          const std::vector<RegisterDifference>& differences, int language = 0);
