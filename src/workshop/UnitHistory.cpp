/*
 * Keeps unit histories as plain folders and files without an index, so each lookup lists
 * directories and reads files again. begin picks the unit's folder through unitFolder, claims an
 * entry folder in it and stores the before-image; End, KeepPartlyWritten and KeepCheck then add to
 * the folder it returned. Entries reads this back, and unitFolder uses it to recognise a unit by
 * its past fingerprints. The order of log lines matters: the first is taken as the write's, so End
 * has to come before KeepCheck.
 */
#include "UnitHistory.h"

#include "FileSaving.h"
#include "InputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kLog = QStringLiteral("log.csv");

QString WithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The fingerprint of an image file; empty when it is none.
QString FingerprintOf(const QString& path)
{
    QString error;
    const auto json = ReadInputFile(path, kMaxUnitImageBytes, &error);
    const auto image = json ? UnitImage::fromJson(*json, &error) : std::nullopt;
    return image ? image->fingerprint() : QString();
}

// The action text by which Entries tells a check from other log lines; it has to equal the one
// PowerCheckRun sets, or no check would be found.
const QString kPowerCheck = QStringLiteral("power check");

// The log lines an entry's folder keeps, the write's first; none before its
// run ended.
std::vector<ProgrammingLogEntry> RunsOf(const QString& folder)
{
    QFile file(folder + kLog);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads no more than 64 KiB and drops lines that do not parse, so the first run returned is
    // the first readable line.
    std::vector<ProgrammingLogEntry> runs;
    for (const QString& line :
         QString::fromUtf8(file.read(64 * 1024)).split(QStringLiteral("\r\n"))) {
        if (const auto run = ParseProgrammingLogLine(line))
            runs.push_back(*run);
    }
    return runs;
}

// Whether a write kept in `unitFolder` left the unit holding `fingerprint`
// or found it so.
bool HoldsAtSomePoint(const QString& unitFolder, const QString& fingerprint)
{
    // Both ends of a write count, so a unit put back to an earlier image is still recognised; for
    // a write cut part-way, what it left counts too.
    for (const HistoryEntry& entry : UnitHistory::Entries(unitFolder)) {
        if (entry.run.fingerprintAfter == fingerprint ||
            entry.run.fingerprintBefore == fingerprint || entry.leftFingerprint == fingerprint)
            return true;
    }
    return false;
}

// A unit id as part of a folder's name: typed or scanned, it may hold
// anything, so only letters, digits, '.', '_' and '-' stay (others become
// '_'), never a leading dot, at most 64 of them.
QString FolderWord(const QString& text)
{
    QString word;
    for (const QChar c : text.left(64)) {
        const bool plain = (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('_') ||
                           c == QLatin1Char('-') || c == QLatin1Char('.');
        word += plain ? c : QLatin1Char('_');
    }
    // Replaces the dot rather than removing it, so the length stays: "..a" becomes "_.a". One pass
    // is enough, as the word then starts with '_'.
    while (word.startsWith(QLatin1Char('.')))
        word[0] = QLatin1Char('_');
    return word;
}

} // namespace

UnitHistory::UnitHistory(QString root) : m_root(WithSeparator(root)) {}

QString UnitHistory::InDocuments(const QString& docsFolder)
{
    if (docsFolder.isEmpty() || !QDir(docsFolder).exists())
        return QString();
    return WithSeparator(docsFolder) + QStringLiteral("Units/");
}

QStringList UnitHistory::units() const
{
    return QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString UnitHistory::unitFolder(const UnitImage& image, const QString& unitId) const
{
    const QString fingerprint = image.fingerprint();
    const QString motor = QString::number(image.value(100));
    if (!unitId.isEmpty()) {
        // "<engine>-<fingerprint>-<id>": the id is all after the fingerprint.
        const QString id = FolderWord(unitId);
        // The 10 covers two dashes and a fingerprint of eight characters: in "1234-89abcdef-A7"
        // the id starts at 4 + 10 = 14, which gives "A7". The fingerprint in the name is not
        // compared, so a unit keeps its folder after its contents change. The size test passes
        // over folders that have no id.
        for (const QString& unit : units()) {
            if (unit.section(QLatin1Char('-'), 0, 0) == motor &&
                unit.mid(motor.size() + 10) == id && unit.size() > motor.size() + 10)
                return m_root + unit + QLatin1Char('/');
        }
        return m_root + motor + QLatin1Char('-') + fingerprint + QLatin1Char('-') + id +
               QLatin1Char('/');
    }
    // Without an id the past contents decide: the first folder by name with this engine number and
    // a matching fingerprint wins. Each candidate's entries are read from disk, so the cost grows
    // with the history kept.
    for (const QString& unit : units()) {
        if (unit.section(QLatin1Char('-'), 0, 0) == motor &&
            HoldsAtSomePoint(m_root + unit + QLatin1Char('/'), fingerprint))
            return m_root + unit + QLatin1Char('/');
    }
    return m_root + motor + QLatin1Char('-') + fingerprint + QLatin1Char('/');
}

std::optional<QString> UnitHistory::begin(const UnitImage& before, const QString& action,
                                          const QByteArray& project, QString* error,
                                          const QString& unitId) const
{
    const QString unit = unitFolder(before, unitId);
    const QString stamp = NowWithUtcOffset().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // Each write its own folder, even of two units alike begun at one moment
    // (a bench's ports): making it is what claims the name.
    QString folder = unit + stamp + QLatin1Char('-') + action + QLatin1Char('/');
    const bool madeUnit = QDir().mkpath(unit);
    // mkdir fails on a folder that already exists, so two writes cannot share one. A clash on
    // "...-send" tries "...-send2", then "...-send3", up to 1000. A failure with no such folder
    // there has another cause, and trying more names would not help.
    for (int n = 2; madeUnit && !QDir().mkdir(folder); ++n) {
        if (!QFileInfo::exists(folder) || n > 1000) {
            folder.clear();
            break;
        }
        folder = unit + stamp + QLatin1Char('-') + action + QString::number(n) + QLatin1Char('/');
    }
    if (!madeUnit || folder.isEmpty()) {
        *error = QStringLiteral("the folder %1 cannot be made")
                     .arg(QDir::toNativeSeparators(madeUnit ? unit + stamp : unit));
        return std::nullopt;
    }
    if (!WriteFileAtomically(folder + QStringLiteral("before.json"), before.toJson(), error))
        return std::nullopt;
    if (!project.isEmpty() &&
        !WriteFileAtomically(folder + QStringLiteral("project.tbp"), project, error))
        return std::nullopt;
    return folder;
}

bool UnitHistory::End(const QString& entryFolder, const ProgrammingLogEntry& run,
                      const std::optional<UnitImage>& after, QString* error)
{
    // The image goes first: if it cannot be written, no log line is added and the entry still
    // reads as never ended, not as a finished run lacking its image.
    if (after &&
        !WriteFileAtomically(entryFolder + QStringLiteral("after.json"), after->toJson(), error))
        return false;
    return AppendToProgrammingLog(entryFolder + kLog, run, error);
}

bool UnitHistory::KeepPartlyWritten(const QString& entryFolder, const UnitImage& left,
                                    QString* error)
{
    return WriteFileAtomically(entryFolder + QStringLiteral("partly-written.json"), left.toJson(),
                               error);
}

bool UnitHistory::KeepCheck(const QString& entryFolder, const ProgrammingLogEntry& check,
                            QString* error)
{
    return AppendToProgrammingLog(entryFolder + kLog, check, error);
}

std::vector<HistoryEntry> UnitHistory::Entries(const QString& unitFolder)
{
    std::vector<HistoryEntry> entries;
    const QString unit = WithSeparator(unitFolder);
    for (const QString& name :
         QDir(unit).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        HistoryEntry entry;
        entry.folder = unit + name + QLatin1Char('/');
        entry.hasAfter = QFileInfo::exists(entry.afterImage());
        if (QFileInfo::exists(entry.partlyWritten()))
            entry.leftFingerprint = FingerprintOf(entry.partlyWritten());
        const std::vector<ProgrammingLogEntry> runs = RunsOf(entry.folder);
        for (std::size_t n = 1; n < runs.size(); ++n) {
            if (runs[n].action == kPowerCheck)
                entry.powerCheck = runs[n];
        }
        // The stamp yyyyMMdd-HHmmss-zzz fills fields 0 to 2 between the dashes, so the action is
        // field 3 onwards: "send", or "send2" where the name had clashed.
        if (!runs.empty()) {
            entry.run = runs.front();
        } else {
            // Begun and never ended: the program went away during the write.
            entry.run.action = name.section(QLatin1Char('-'), 3);
            entry.run.outcome = ProgrammingLogEntry::Outcome::Failed;
            entry.run.fingerprintBefore = FingerprintOf(entry.beforeImage());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}
