#pragma once

#include "LinkSession.h"
#include "Project.h"
#include "RegisterDifference.h"
#include "UnitCurve.h"

#include <optional>
#include <vector>

// After a compare: each curve whose timing table on the unit differs from
// the project's, as the unit holds it. Its table (the project's values, the
// unit's where a difference was found) is decoded back into advance angles
// with the project's tooth angle, offset and correction, which a unit that
// took the send shares: one point per table entry, 550 to 16000 rpm, nothing
// simplified. In curve order; empty when no table differs.
std::vector<UnitCurve> DifferingUnitCurves(const Project& project, LinkTransport transport,
                                           const std::vector<RegisterDifference>& differences);

// The advances a differing timing-table register stands for, decoded as the
// curves above are.
struct TableAdvances
{
    float project = 0.0f;
    float unit = 0.0f;
};
std::optional<TableAdvances> AdvancesOf(const Project& project, LinkTransport transport,
                                        const RegisterDifference& difference);
