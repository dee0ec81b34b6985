#pragma once

#include "UnitImage.h"

#include <map>
#include <optional>
#include <QDateTime>

// What this run of the program knows of one unit: what it was seen holding
// (its identity registers 100 to 104 among them), how that was seen and
// when. It belongs to the unit, not to the port: a run that finds other
// identity answers has reached another unit, and one that wrote and did not
// finish leaves nothing of it true.
struct KnownUnit
{
    enum class Source
    {
        SentAndVerified, // a send read back what it wrote
        Compared,        // a compare read every register a send writes
        Restored,        // a restore wrote a backup and read it all back
        Read,            // an image read from the unit (a backup)
    };

    UnitImage image;
    Source source = Source::SentAndVerified;
    // When it was seen so.
    QDateTime since;
    // When the registers that run did not read were last read: after a send
    // of the changes, the rest is only as it was then.
    QDateTime readAt;

    // Whether a unit that answered `identity` (registers 100 to 104 as read)
    // can be this one: every identity register read answered as this one did.
    bool mayBe(const std::map<int, int>& identity) const;
};

// What a run leaves known of the unit it reached.
struct Knowledge
{
    enum class Change
    {
        Unchanged, // the run wrote nothing and read nothing new
        Learned,   // `unit` is what the unit holds now
        Forgotten, // nothing of the unit is known any more
    };
    Change change = Change::Unchanged;
    std::optional<KnownUnit> unit;
};

// The known unit after a run with `knowledge`, from the one known before.
std::optional<KnownUnit> KnownAfter(const std::optional<KnownUnit>& before,
                                    const Knowledge& knowledge);
