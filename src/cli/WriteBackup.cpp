#include "WriteBackup.h"

#include "ImageCommands.h"
#include "PartlyWritten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The histories' folder of the options; empty for none.
QString HistoryRoot(const LinkCommand& c)
{
    if (c.options.noBackup)
        return QString();
    if (c.options.backup)
        return *c.options.backup;
    return UnitHistory::InDocuments(c.cli.editor->installation().docsFolder);
}

// The options that name the port again in a command told to the user.
QString PortWords(const LinkCommand& c)
{
    QString words = QStringLiteral(" --port ") + ShellWord(c.options.port);
    if (!c.options.unitFile.isEmpty())
        words += QStringLiteral(" --unit-file ") +
                 ShellWord(QDir::current().absoluteFilePath(c.options.unitFile));
    if (c.options.usb)
        words += QStringLiteral(" --usb");
    return words;
}

// What the unit holds after the run, where it is known whole: what was read
// back over what was read just before.
std::optional<UnitImage> AfterImage(const WriteBackup& backup, const RunReport& report)
{
    if (!report.done() || !report.knowledge.unit)
        return std::nullopt;
    UnitImage after = *backup.before;
    after.registers = report.knowledge.unit->image.registers;
    after.taken = report.knowledge.unit->since;
    return after;
}

void TellWaysBack(const LinkCommand& c, const UnitRun& run, const WriteBackup& backup,
                  const QString& again)
{
    const std::vector<RegisterWrite> made = run.writesMade();
    Fail(PartlyWrittenText(run.plannedWrites(), made));
    const QString before = backup.entry + QStringLiteral("before.json");
    if (QFileInfo::exists(before))
        Fail(QStringLiteral("to put it back as it was: quorvel-cli restore %1%2")
                 .arg(ShellWord(before), PortWords(c)));
    if (run.restore() || !QFileInfo::exists(before)) {
        Fail(QStringLiteral("to try again: quorvel-cli %1%2").arg(again, PortWords(c)));
        return;
    }
    // What is still missing, from what the cut send left.
    QString error;
    if (!UnitHistory::KeepPartlyWritten(backup.entry, PartlyWrittenImage(*backup.before, made),
                                        &error)) {
        Fail(QStringLiteral("what the unit holds now could not be kept: %1").arg(error));
        return;
    }
    Fail(QStringLiteral("to try again: quorvel-cli %1%2 --changes-from %3 --verify")
             .arg(again, PortWords(c),
                  ShellWord(backup.entry + QStringLiteral("partly-written.json"))));
}

} // namespace

QString ShellWord(const QString& text)
{
#ifdef Q_OS_WIN
    return QLatin1Char('"') + text + QLatin1Char('"');
#else
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
#endif
}

std::optional<int> KeepBefore(LinkCommand& c, const std::optional<UnitImage>& known,
                              const QString& action, const QByteArray& project, WriteBackup& backup)
{
    const QString root = HistoryRoot(c);
    if (root.isEmpty())
        return std::nullopt;
    backup.history.emplace(root);
    if (known) {
        backup.before = known;
    } else {
        int status = kExitOk;
        backup.readNow = true;
        backup.before = ReadUnitImage(c, status);
        if (!backup.before)
            return Fail(QStringLiteral("the unit could not be read to keep it before writing; "
                                       "nothing was written")),
                   status;
    }
    QString error;
    const auto entry = backup.history->begin(*backup.before, action, project, &error);
    if (!entry)
        return Fail(QStringLiteral("the unit's backup cannot be kept (%1); nothing was written")
                        .arg(error));
    backup.entry = *entry;
    return std::nullopt;
}

void KeepAfter(const LinkCommand& c, const UnitRun& run, const RunReport& report,
               const WriteBackup& backup, const QString& again)
{
    if (backup.entry.isEmpty() || !report.log)
        return;
    QString error;
    // The unit did not hold the image it was known to: the before-image kept
    // is that image's, not the unit's, and is no way back.
    const SendSession* send = run.send();
    if (!backup.readNow && send && send->expectedImage() && !send->changesOnly()) {
        QFile::rename(backup.entry + QStringLiteral("before.json"),
                      backup.entry + QStringLiteral("expected-before.json"));
        Fail(QStringLiteral("the unit did not hold the image it was expected to: no image of "
                            "it before this send is kept"));
    }
    if (!UnitHistory::End(backup.entry, CompletedLogEntry(*report.log, c.cli.catalogue),
                          AfterImage(backup, report), &error))
        Fail(QStringLiteral("the unit's history could not be written: %1").arg(error));
    if (report.written > 0 && !report.done())
        TellWaysBack(c, run, backup, again);
}
