/*
 * Works out what the last write left in a unit, and turns a check against it into a log entry.
 * LastWriteTo weighs two sources, the unit's history on disk and what the window knows, and the
 * later one wins. PowerCheckRun only builds the entry; comparing and storing are up to the caller.
 */
#include "LastWrite.h"

#include "InputFile.h"
#include "UnitHistory.h"

#include <QFileInfo>

namespace {

// The after-image of the last write kept of the unit that holds `now`.
std::optional<LastWrite> FromHistory(const QString& historyRoot, const UnitImage& now)
{
    if (historyRoot.isEmpty())
        return std::nullopt;
    const QString unit = UnitHistory(historyRoot).unitFolder(now);
    const std::vector<HistoryEntry> entries =
        QFileInfo::exists(unit) ? UnitHistory::Entries(unit) : std::vector<HistoryEntry>();
    // Older entries are not tried when the newest has no after-image: that later write may have
    // changed the unit since.
    if (entries.empty() || !entries.back().hasAfter)
        return std::nullopt;
    const HistoryEntry& last = entries.back();
    QString error;
    const auto json = ReadInputFile(last.afterImage(), kMaxUnitImageBytes, &error);
    auto image = json ? UnitImage::fromJson(*json, &error) : std::nullopt;
    if (!image)
        return std::nullopt;
    return LastWrite{std::move(*image), last.run.when, last.folder};
}

} // namespace

std::optional<LastWrite> LastWriteTo(const QString& historyRoot, const UnitImage& now,
                                     const KnownUnit* known)
{
    std::optional<LastWrite> kept = FromHistory(historyRoot, now);
    // A read or a compare saw the unit; only a send or a restore wrote it.
    const bool written = known && (known->source == KnownUnit::Source::SentAndVerified ||
                                   known->source == KnownUnit::Source::Restored);
    // A partial image cannot stand for the whole unit, so it never replaces the kept one. On equal
    // times the history wins, as it also has an entry folder.
    if (written && !known->image.partial && (!kept || known->since > kept->when))
        return LastWrite{known->image, known->since, QString()};
    return kept;
}

ProgrammingLogEntry PowerCheckRun(const LastWrite& last, const UnitImage& now, bool holds,
                                  const QString& port)
{
    ProgrammingLogEntry run;
    run.when = NowWithUtcOffset();
    // UnitHistory::Entries finds checks by exactly this text.
    run.action = QStringLiteral("power check");
    run.outcome = holds ? ProgrammingLogEntry::Outcome::Done : ProgrammingLogEntry::Outcome::Failed;
    run.port = port;
    run.unitMotorNr = now.value(100);
    run.fingerprintBefore = last.image.fingerprint();
    run.fingerprintAfter = now.fingerprint();
    run.verified = holds ? ProgrammingLogEntry::Verified::All : ProgrammingLogEntry::Verified::None;
    return run;
}
