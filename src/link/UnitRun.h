#pragma once

#include "ImageSession.h"
#include "KnownUnit.h"
#include "LinkSession.h"
#include "ProgrammingLog.h"
#include "SendSession.h"

#include <memory>
#include <optional>

// What a run that writes to a unit, or compares it, is asked to do.
struct RunRequest
{
    enum class Kind
    {
        Send,
        Compare,
        Restore
    };
    Kind kind = Kind::Send;
    LinkTransport transport = LinkTransport::Serial;
    // A send or compare: the project, read with the catalogue and brand
    // filter; all three must outlive the run.
    const Project* project = nullptr;
    const EngineCatalogue* catalogue = nullptr;
    int brandFilter = 0;
    // A restore: the backup.
    std::optional<UnitImage> backup;
    // A send reads back what it wrote; with `verifyEveryRegister`, all a
    // send writes, also what a send of the changes left as it was.
    bool verify = false;
    bool verifyEveryRegister = false;
    // What is known of the unit: a send then writes only the changes from
    // it, unless `everything` is asked for.
    std::optional<KnownUnit> known;
    bool everything = false;
    // What the unit held just before the run, as its backup read it whole:
    // what a verified run did not write is known from it.
    std::optional<UnitImage> before;
    // A compare that takes what is known of the unit once a spot check
    // finds it so (what a send of the changes would write, writing nothing);
    // else it reads every register a send writes.
    bool compareWithKnown = false;
    // The session's words, and those of what this program adds to them (a
    // project no unit takes, what a check found): the window's language, or
    // English for the command-line tool.
    int language = 0;
    int checksLanguage = 0;
    // For the log: the port as it names it, the file sent or restored (its
    // full path) and whether the project had changes not in it.
    QString port;
    QString file;
    bool unsavedChanges = false;
    // The unit's own number on a bench; empty where none was given.
    QString unitId;
};

// How the line ended a run.
struct LineEnd
{
    bool opened = true; // a port that never opened reached no unit
    LinkFailure failure = LinkFailure::None;
    bool stopped = false; // by the user
    qint64 lineTimeMs = 0;
};

// What a run did, in full: the dialogs and commands show it, the log keeps it.
struct RunReport
{
    ProgrammingLogEntry::Outcome outcome = ProgrammingLogEntry::Outcome::Done;
    int written = 0;
    int planned = 0;
    ProgrammingLogEntry::Verified verified = ProgrammingLogEntry::Verified::None;
    // What is known of the unit after the run.
    Knowledge knowledge;
    // The run's line of the programming log; none for a port that never opened.
    std::optional<ProgrammingLogEntry> log;

    bool done() const { return outcome == ProgrammingLogEntry::Outcome::Done; }
};

// One run to a unit — a send, a compare or a restore — as the window and the
// command-line tool both make it: built from the request, driven over any
// line as its session, and ended with the report. The one place that says
// how a run ended, what it leaves known of the unit and what the log keeps.
class UnitRun : public SessionDriver
{
public:
    explicit UnitRun(RunRequest request);
    UnitRun(const UnitRun&) = delete;
    UnitRun& operator=(const UnitRun&) = delete;

    StepResult start() override;
    StepResult onReply(const QByteArray& reply) override;

    const RunRequest& request() const { return m_request; }
    // The session of a send or compare; none for a restore.
    const SendSession* send() const { return m_send.get(); }
    // The session of a restore; none otherwise.
    const ImageSession* restore() const { return m_restore.get(); }

    int progress() const;
    int progressMaximum() const;
    int writesSent() const;
    int writesPlanned() const;
    // The writes the run is to make, and of them those made, in order.
    std::vector<RegisterWrite> plannedWrites() const;
    std::vector<RegisterWrite> writesMade() const;

    // The report of the run, once the line ended it.
    RunReport finish(const LineEnd& line) const;

private:
    SessionDriver& session();
    RunReport sendReport(const LineEnd& line) const;
    RunReport restoreReport(const LineEnd& line) const;
    Knowledge sendKnowledge(const RunReport& report, const LineEnd& line) const;
    Knowledge restoreKnowledge(const RunReport& report) const;
    // What the log keeps of any run: the request's and the line's part.
    void completeLog(RunReport& report, const LineEnd& line) const;

    RunRequest m_request;
    std::unique_ptr<SendSession> m_send;
    std::unique_ptr<ImageSession> m_restore;
};
