#pragma once

#include "ProgrammingLog.h"
#include "UnitImage.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

// One write to a unit as the unit's history keeps it: a folder with the
// image of the unit before it, the image after it where the run read it
// back whole, the project as it was sent, and the run's log line.
struct HistoryEntry
{
    QString folder; // ends with its separator
    ProgrammingLogEntry run;
    bool hasAfter = false;
    // A write cut part-way: the fingerprint of what it left in the unit.
    QString leftFingerprint;
    // The last check, after switching the unit off and on, of what it left.
    std::optional<ProgrammingLogEntry> powerCheck;

    QString beforeImage() const { return folder + QStringLiteral("before.json"); }
    QString afterImage() const { return folder + QStringLiteral("after.json"); }
    QString project() const { return folder + QStringLiteral("project.tbp"); }
    // What a write cut part-way left in the unit, to go on from.
    QString partlyWritten() const { return folder + QStringLiteral("partly-written.json"); }
};

// The histories of the units a workshop wrote to, under one folder (the
// documents folder's Units/, or one the tool is given): a folder a unit,
// "<engine number>-<fingerprint of its first before-image>", and in it a
// folder a write, named after when it began and what it was.
class UnitHistory
{
public:
    explicit UnitHistory(QString root);

    // Where the documents folder keeps the histories; none without one.
    static QString InDocuments(const QString& docsFolder);

    // The folder of the unit that holds `image` now: the one whose writes
    // left it so or found it so, else a new one named after the image. A
    // unit with an id of its own (a bench's) has a folder of its own, named
    // after the image and the id: units alike as they come are still apart.
    QString unitFolder(const UnitImage& image, const QString& unitId = QString()) const;
    // Begins the entry of a write of `action` ("send", "restore") to the
    // unit that holds `before`: keeps the before-image and, when given, the
    // project as sent. The entry's folder; none, and why, when it cannot be
    // kept.
    std::optional<QString> begin(const UnitImage& before, const QString& action,
                                 const QByteArray& project, QString* error,
                                 const QString& unitId = QString()) const;
    // Ends an entry: the run's log line and, where the run read the unit
    // back whole, the image after it.
    static bool End(const QString& entryFolder, const ProgrammingLogEntry& run,
                    const std::optional<UnitImage>& after, QString* error);
    // Keeps what a write cut part-way left in the unit (PartlyWrittenImage).
    static bool KeepPartlyWritten(const QString& entryFolder, const UnitImage& left,
                                  QString* error);

    // Keeps a check of what the write left, after switching the unit off
    // and on, as a line of the entry's log after the write's.
    static bool KeepCheck(const QString& entryFolder, const ProgrammingLogEntry& check,
                          QString* error);

    // The writes kept of the unit in `unitFolder`, oldest first; an entry
    // whose run never ended (the program was killed) has no log line and
    // shows as failed.
    static std::vector<HistoryEntry> Entries(const QString& unitFolder);
    // The unit folders kept, by name.
    QStringList units() const;

private:
    QString m_root;
};
