/*
 * Matches a remembered unit against identity answers, and carries what is remembered from one run
 * to the next.
 */
#include "KnownUnit.h"

#include "Protocol.h"

bool KnownUnit::mayBe(const std::map<int, int>& identity) const
{
    for (int reg = Reg::kMotorNr; reg <= Reg::kToothAngle; ++reg) {
        const auto read = identity.find(reg);
        // A register without an answer rules nothing out, so an empty identity fits any unit. An
        // answered register the image lacks does rule it out.
        if (read != identity.end() && (!image.holds(reg) || image.value(reg) != read->second))
            return false;
    }
    return true;
}

std::optional<KnownUnit> KnownAfter(const std::optional<KnownUnit>& before,
                                    const Knowledge& knowledge)
{
    switch (knowledge.change) {
    case Knowledge::Change::Learned:
        return knowledge.unit;
    case Knowledge::Change::Forgotten:
        return std::nullopt;
    case Knowledge::Change::Unchanged:
        break;
    }
    return before;
}
