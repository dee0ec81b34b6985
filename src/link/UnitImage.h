#pragma once

#include "EngineCatalogue.h"
#include "ImageTexts.h"
#include "SessionTexts.h"

#include <map>
#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// Everything a unit holds, kept so that the unit can be put back as it was:
// its identity registers, its options and every timing table it can hold
// (in use or not), with where and when it was read.
struct UnitImage
{
    QDateTime taken;
    QString port;
    QString programVersion;
    int motorNr = 0;
    QString engineName;
    // Register number to the value the unit answered.
    std::map<int, int> registers;
    // Only some registers are known (a read-back reads the curves in use):
    // enough to send the changes, not to say that the unit holds the project.
    // Never written to a file.
    bool partial = false;
    // Why the unit no longer holds this image (a run wrote to it and did not
    // finish); empty while nothing is known to have changed it. A send of the
    // changes never trusts such an image; a restore still puts it back.
    QString noLongerHeld;

    // The value of a register; 0 when the image does not hold it.
    int value(int reg) const;
    bool holds(int reg) const { return registers.count(reg) != 0; }

    // Curves the unit can hold (register 101, without its extended-kind mark).
    int curveCapacity() const;
    // Power-jet outputs (register 102, without its shift-delay mark).
    int powerJets() const;

    // A short name of what the unit holds: the first 8 hex digits of the
    // SHA-256 of its registers. Two images with the same registers have the
    // same fingerprint, wherever and whenever they were taken.
    QString fingerprint() const;

    // The JSON form: "taken", "port", "program_version", "motor", "engine",
    // "no_longer_held" (only when it is not) and "registers" (register
    // number as text to its value).
    QByteArray toJson() const;
    // Nothing, and *error set, when the text is no image: a missing or
    // ill-typed field is refused, never read as a default, and so is a
    // register a unit of the image's kind does not have or cannot hold
    // (ImplausibleImageRegisters), or a tooth angle no send writes: a
    // restore writes what the file says.
    static std::optional<UnitImage> fromJson(const QByteArray& json, QString* error);
};

// A backup holds about 1,900 registers, some 45 KB; no file of one is larger.
inline constexpr qint64 kMaxUnitImageBytes = 1024 * 1024;

// The time now with its offset from UTC: a backup or a log line then tells
// when it was made wherever it is read.
QDateTime NowWithUtcOffset();

// An image of the `registers` just read from the unit on `port`, dated now and
// named after the catalogue's engine of its motor number.
UnitImage TakenImage(std::map<int, int> registers, const QString& port,
                     const QString& programVersion, const EngineCatalogue& catalogue);

// The registers of an image of a unit that answered `curveCountReply` to
// register 101 and `powerJetsReply` to register 102, in reading order: the
// identity registers 100 to 104, the options (98, 105 to 119, and power jet
// 2's for a unit with two outputs), then every table the unit can hold.
std::vector<int> ImageRegisters(int curveCountReply, int powerJetsReply);

// Whether the registers are all a backup of their unit holds, and no more.
bool IsWholeImage(const std::map<int, int>& registers);

// The registers of an image that no unit of its kind holds, named as a
// unit's answers are (`texts`): every register held to what a unit answers,
// every timing value decoded with the image's tooth angle; a third table of
// servo positions only where a send leaves one, and then whole.
QStringList ImplausibleImageRegisters(const std::map<int, int>& registers,
                                      const UnitCheckTexts& texts = UnitCheckTextsFor(0));

// Why a unit that answered `identity` (registers 100 to 102) cannot take the
// image back, as the whole refusal; nothing when it can. English unless the
// window gives its language's words.
std::optional<QString> ImageMismatch(const UnitImage& image, const std::map<int, int>& identity,
                                     const ImageTexts& texts = ImageTextsFor(0));
