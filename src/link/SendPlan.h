#pragma once

#include "LinkSession.h"
#include "Project.h"
#include "UnitImage.h"

#include <vector>

// What a unit told about itself before a send: the writes depend on it.
struct UnitIdentity
{
    bool extendedKind = false;    // register 101 above 10: shift-delay modes and spark
    bool shiftDelayInput = false; // register 102 above 9
    int powerJets = 0;            // power-jet outputs
};

// What a unit's image tells of it (its registers 101 and 102).
UnitIdentity IdentityOf(const UnitImage& image);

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

// The registers a send writes, in its order: the settings registers, power
// jet 2's points for a unit with two outputs, then `tables` timing tables.
std::vector<int> SendOrder(bool twoPowerJets, int tables);

// Every write that puts a unit back to its image: the registers a send
// writes, every table the unit can hold, with the image's values, in the
// send's order.
std::vector<RegisterWrite> RestorePlan(const UnitImage& image);

// The registers of a plan a send of the changes reads first, to learn
// whether the unit still holds its image: every settings register and at
// least 32 in all, spread evenly over every table of the plan.
std::vector<int> SpotCheckRegisters(const std::vector<RegisterWrite>& plan);

// The writes of a plan whose value a unit holding `image` does not hold yet.
std::vector<RegisterWrite> ChangedWrites(const std::vector<RegisterWrite>& plan,
                                         const UnitImage& image);

// Whether a unit holding `image` holds what a send of the project to it
// would write: the unit is up to date with the project.
bool HoldsProject(const UnitImage& image, const Project& project, LinkTransport transport);
