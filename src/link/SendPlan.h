#pragma once

#include "LinkSession.h"
#include "Project.h"

#include <vector>

// What a unit told about itself before a send: the writes depend on it.
struct UnitIdentity
{
    bool extendedKind = false;    // register 101 above 10: shift-delay modes and spark
    bool shiftDelayInput = false; // register 102 above 9
    int powerJets = 0;            // power-jet outputs
};

// One register and the value it gets.
struct RegisterWrite
{
    int reg = 0;
    int value = 0;

    friend bool operator==(const RegisterWrite&, const RegisterWrite&) = default;
};

// The shift delay time the unit gets: a unit that is not of the extended
// kind takes at most 250 ms.
int SentShiftDelayTime(const Project& project, bool extendedKind);

// Every write of a send to such a unit, in the order the unit gets them: the
// settings registers, the second power jet's points (only for a unit with two
// outputs), then the timing tables of the curves in use (over USB, the
// three-curve engine 190 gets three tables, the third as servo positions).
// Which project the unit accepts is the session's question, not the plan's.
std::vector<RegisterWrite> SendPlan(const Project& project, const UnitIdentity& unit,
                                    LinkTransport transport);

// Whether table `curve` of a send holds servo positions: the third table of
// the three-curve engine 190 over USB.
bool IsServoTable(const Project& project, LinkTransport transport, int curve);

// The number of timing tables a send writes.
int SentTableCount(const Project& project, LinkTransport transport);
