/*
 * Keeps what a unit holds before a write and works out the ways on when the write is cut. The
 * calls come in order: backupRead, the read itself if it gave one, begin, the write, then ended.
 * m_record carries the image from before and what was left, m_cut says whether the write stopped
 * part-way, and canFinish and canPutBack answer from these two.
 */
#include "WriteGuard.h"

#include <QCoreApplication>

WriteGuard::WriteGuard(const LinkContext& context) : m_context(context) {}

bool WriteGuard::wanted() const
{
    return !m_context.historyRoot.isEmpty();
}

ImageSession* WriteGuard::backupRead(LinkTransport transport)
{
    m_record.reset();
    m_cut = false;
    m_implausible = false;
    const std::optional<KnownUnit>& known = m_context.knownUnit;
    // A unit known whole needs no read; one known in part is read where it is not.
    if (known && known->image.noLongerHeld.isEmpty() && IsWholeImage(known->image.registers))
        return nullptr;
    m_read = std::make_unique<ImageSession>(
        ImageSession::Mode::Read, transport, known ? &known->image : nullptr,
        ImageTextsFor(m_context.language), UnitCheckTextsFor(m_context.language));
    return m_read.get();
}

bool WriteGuard::begin(const QString& action, bool read, QString* error)
{
    UnitImage before;
    if (m_read) {
        m_implausible = read && m_read->outcome() == ImageSession::Outcome::Implausible;
        if (!read || m_read->outcome() != ImageSession::Outcome::Done)
            return false;
        std::map<int, int> registers =
            m_context.knownUnit ? m_context.knownUnit->image.registers : std::map<int, int>();
        // Values just read win over known ones: known {1: 10, 2: 20} and read {2: 25} give {1: 10,
        // 2: 25}.
        for (const auto& [reg, value] : m_read->registers())
            registers[reg] = value;
        before = TakenImage(std::move(registers), m_context.portName,
                            QCoreApplication::applicationVersion(), *m_context.catalogue);
    } else {
        // No read is pending because backupRead found the unit known whole, so knownUnit is set
        // here.
        before = m_context.knownUnit->image;
    }
    const bool readNow = m_read != nullptr;
    m_read.reset();
    m_record = WriteRecord::Begin(
        m_context.historyRoot, before, readNow, action,
        action == QLatin1String("send") ? m_context.projectText : QByteArray(), error, m_unitId);
    return m_record.has_value();
}

std::optional<UnitImage> WriteGuard::readBefore() const
{
    return m_record && m_record->readNow() ? std::optional(m_record->before()) : std::nullopt;
}

void WriteGuard::ended(const UnitRun& run, const RunReport& report, QString* error)
{
    // A failure with nothing written is no cut, as there is nothing to finish or put back.
    m_cut = report.written > 0 && !report.done();
    if (m_record && report.log)
        m_record->end(run, report, m_context.completeLogLine(*report.log), error);
}

bool WriteGuard::canFinish() const
{
    return m_cut;
}

bool WriteGuard::canPutBack() const
{
    return m_cut && m_record && !m_record->beforeFile().isEmpty();
}

RunRequest WriteGuard::finishing(RunRequest request) const
{
    request.verify = true;
    request.everything = false;
    request.known.reset();
    // From what the cut write left, where it is known; else everything again.
    if (m_record && m_record->left())
        request.known = KnownUnit{.image = *m_record->left(),
                                  .source = KnownUnit::Source::Read,
                                  .since = m_record->left()->taken,
                                  .readAt = m_record->left()->taken};
    return request;
}

bool WriteGuard::continueFromLeft(const QString& action, QString* error)
{
    if (!m_record || !m_record->left())
        return true;
    const UnitImage left = *m_record->left();
    // Cleared for the new write; ended sets it again if that one is cut too.
    m_cut = false;
    m_record = WriteRecord::Begin(
        m_context.historyRoot, left, false, action,
        action == QLatin1String("send") ? m_context.projectText : QByteArray(), error, m_unitId);
    return m_record.has_value();
}

// Call this while canPutBack is true, since m_record is not checked here, and before
// continueFromLeft, which begins a new record whose image from before is what the cut write left.
RunRequest WriteGuard::puttingBack(RunRequest request) const
{
    request.kind = RunRequest::Kind::Restore;
    request.backup = m_record->before();
    request.file = m_record->beforeFile();
    request.unsavedChanges = false;
    return request;
}
