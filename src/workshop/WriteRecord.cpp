/*
 * Carries one write's history entry from its start to its end. Begin stores the before-image
 * through UnitHistory and gives no record if that fails, so a caller can hold back the write. end
 * first settles whether that image can be relied on, then keeps what a cut write left, and last
 * adds the log line and any after-image.
 */
#include "WriteRecord.h"

#include "PartlyWritten.h"

#include <QFile>

namespace {

// What the unit holds after the run, where it is known whole.
std::optional<UnitImage> AfterImage(const UnitImage& before, const RunReport& report)
{
    if (!report.done() || !report.knowledge.unit)
        return std::nullopt;
    // Starts from the before-image so that everything but the registers and the time carries over.
    UnitImage after = before;
    after.registers = report.knowledge.unit->image.registers;
    after.taken = report.knowledge.unit->since;
    return after;
}

} // namespace

WriteRecord::WriteRecord(QString folder, UnitImage before, bool readNow)
    : m_folder(std::move(folder)), m_before(std::move(before)), m_readNow(readNow)
{
}

std::optional<WriteRecord> WriteRecord::Begin(const QString& root, const UnitImage& before,
                                              bool readNow, const QString& action,
                                              const QByteArray& project, QString* error,
                                              const QString& unitId)
{
    const auto folder = UnitHistory(root).begin(before, action, project, error, unitId);
    if (!folder)
        return std::nullopt;
    return WriteRecord(*folder, before, readNow);
}

QString WriteRecord::beforeFile() const
{
    return m_beforeKept ? m_folder + QStringLiteral("before.json") : QString();
}

bool WriteRecord::end(const UnitRun& run, const RunReport& report,
                      const ProgrammingLogEntry& logLine, QString* error)
{
    // The spot check found the unit not holding what it was known to hold:
    // the image kept is not the unit's, and no way back.
    const SendSession* send = run.send();
    // Applies only where the before-image was not read just now but expected, and the send was not
    // limited to changes. Clearing m_beforeKept makes beforeFile return nothing.
    if (!m_readNow && send && send->expectedImage() && !send->changesOnly()) {
        QFile::rename(m_folder + QStringLiteral("before.json"),
                      m_folder + QStringLiteral("expected-before.json"));
        m_beforeKept = false;
    }
    // Has to follow the step above: the partly written image is m_before with the writes made laid
    // over it, so it needs a before-image that holds.
    if (report.written > 0 && !report.done() && m_beforeKept) {
        m_left = PartlyWrittenImage(m_before, run.writesMade());
        if (!UnitHistory::KeepPartlyWritten(m_folder, *m_left, error))
            return false;
    }
    return UnitHistory::End(m_folder, logLine, AfterImage(m_before, report), error);
}
