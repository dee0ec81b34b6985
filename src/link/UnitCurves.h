#pragma once

#include "LinkSession.h"
#include "Project.h"
#include "RegisterDifference.h"
#include "UnitCurve.h"

#include <vector>

// After a compare: each curve whose timing table on the unit differs from
// the project's, as the unit holds it. Its table (the project's values, the
// unit's where a difference was found) is decoded back into advance angles
// with the project's tooth angle, offset and correction, which a unit that
// took the send shares, and rebuilt into points as Set Data rebuilds a
// read-back. In curve order; empty when no table differs.
std::vector<UnitCurve> DifferingUnitCurves(const Project& project, LinkTransport transport,
                                           const std::vector<RegisterDifference>& differences);
