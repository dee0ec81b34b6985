#pragma once

#include "UnitHistory.h"
#include "UnitRun.h"

#include <optional>

// One write to a unit in the unit's history, from its before-image to how
// it ended: what the window and the command-line tool both keep of a send
// or a restore, so that every write has a way back.
class WriteRecord
{
public:
    // Begins the record, under the histories' folder `root`, of a write of
    // `action` to the unit that holds `before`: `readNow` when it was read
    // just before, not only known so. The project as sent is kept too when
    // given. None, and why, when it cannot be kept: nothing may be written.
    // `unitId`: the unit's own number, which gives it a folder of its own.
    static std::optional<WriteRecord> Begin(const QString& root, const UnitImage& before,
                                            bool readNow, const QString& action,
                                            const QByteArray& project, QString* error,
                                            const QString& unitId = QString());

    const UnitImage& before() const { return m_before; }
    bool readNow() const { return m_readNow; }
    // The before-image's file, while it is a way back.
    QString beforeFile() const;
    // What a write cut part-way left in the unit, once kept.
    const std::optional<UnitImage>& left() const { return m_left; }
    // The write's folder in the unit's history, with its separator.
    const QString& folder() const { return m_folder; }
    QString leftFile() const { return m_folder + QStringLiteral("partly-written.json"); }

    // Ends the record with the run's log line (`logLine`: as the log keeps
    // it), the image after it where the run knows the unit whole, and what
    // a write cut part-way left. A unit that did not hold the image it was
    // known to has no before-image kept: that image is set aside.
    bool end(const UnitRun& run, const RunReport& report, const ProgrammingLogEntry& logLine,
             QString* error);

private:
    WriteRecord(QString folder, UnitImage before, bool readNow);

    QString m_folder;
    UnitImage m_before;
    bool m_readNow = false;
    bool m_beforeKept = true;
    std::optional<UnitImage> m_left;
};
