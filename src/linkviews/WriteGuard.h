#pragma once

#include "ImageSession.h"
#include "LinkContext.h"
#include "WriteRecord.h"

#include <memory>
#include <optional>

// What a dialog that writes to a unit does around the write: keeps what the
// unit holds first (the known image, or one read just then), records the
// write in the unit's history, and offers the ways back from a write cut
// part-way: finish it from what it left, or put the unit back as it was.
class WriteGuard
{
public:
    // The context must outlive the guard.
    explicit WriteGuard(const LinkContext& context);

    // Whether the write is to be recorded: backups are on and there is a
    // history to keep them in.
    bool wanted() const;
    // The unit's own number on a bench: its history then has a folder of its own.
    void setUnitId(const QString& unitId) { m_unitId = unitId; }
    // The read of the unit to do first; none when what it holds is known
    // whole (the record can begin at once).
    ImageSession* backupRead(LinkTransport transport);
    // Begins the record of the write of `action`, from the read (`read`, its
    // line not failed) or the known unit. False, with why in `error`, when
    // nothing may be written.
    bool begin(const QString& action, bool read, QString* error);
    // The read found values no unit of its kind holds: no backup of the unit
    // can be kept (a backup file takes none).
    bool unitImplausible() const { return m_implausible; }

    // What the unit held just before, where it was read so (for the run).
    std::optional<UnitImage> readBefore() const;
    // The write ended: its record is ended with the run's log line.
    void ended(const UnitRun& run, const RunReport& report, QString* error);

    // The ways back from the write just ended, when it was cut part-way.
    bool canFinish() const;
    bool canPutBack() const;
    // The request that writes what the cut write left missing, verified.
    RunRequest finishing(RunRequest request) const;
    // The request that puts the unit back as it was before the write.
    RunRequest puttingBack(RunRequest request) const;
    // Begins the record of the write of `action` that goes on from what the
    // cut write left (its image: no read needed). True, too, when nothing is
    // recorded (backups off); false, with why, when it cannot be kept.
    bool continueFromLeft(const QString& action, QString* error);

private:
    const LinkContext& m_context;
    std::unique_ptr<ImageSession> m_read;
    std::optional<WriteRecord> m_record;
    bool m_cut = false;
    bool m_implausible = false;
    QString m_unitId;
};
