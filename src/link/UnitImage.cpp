/*
 * Builds, stores, reads back and compares images of a unit's registers. TakenImage makes an image
 * from registers just read, toJson writes it, and fromJson accepts a text only after checking
 * fields, completeness and values in turn. ImageRegisters is the common measure: from the replies
 * to registers 101 and 102 it derives which registers a unit of that kind has, and both fromJson
 * and IsWholeImage hold an image against that list. ImageMismatch decides from the identity
 * registers whether a unit can take an image back.
 */
#include "UnitImage.h"

#include "Plausibility.h"
#include "Project.h"
#include "Protocol.h"

#include <algorithm>
#include <cmath>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <set>

namespace {

// A count the unit reports, without the mark added to it above `mark`.
int WithoutMark(int reply, int mark)
{
    return reply > mark ? reply - 10 : reply;
}

int CurveCapacityOf(int curveCountReply)
{
    // 16 loses its mark and gives 6. A plain 10 is not above the mark, stays 10 and is clamped to
    // 6, so no reply can make the register list run past six tables.
    return std::clamp(WithoutMark(curveCountReply, 10), 0, 6);
}

int PowerJetsOf(int powerJetsReply)
{
    // The limit is 9 because the mark counts from 10 on here: 10 gives 0 outputs and 12 gives 2.
    // With a limit of 10, a reply of 10 would read as ten outputs.
    return WithoutMark(powerJetsReply, 9);
}

// `error` must not be null. On failure `into` may already hold some registers, so the caller has
// to drop it, as fromJson does.
bool ReadRegisters(const QJsonValue& value, std::map<int, int>& into, QString* error)
{
    if (!value.isObject()) {
        *error = QStringLiteral("\"registers\" must map register numbers to values");
        return false;
    }
    const QJsonObject map = value.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool ok = false;
        const int reg = it.key().toInt(&ok);
        // " 500", "+500" and "0500" would all be register 500, the last one winning.
        if (!ok || QString::number(reg) != it.key()) {
            *error = QStringLiteral("register \"%1\" is no register number").arg(it.key());
            return false;
        }
        // A value that is no number becomes -1 and is refused with the negative ones; 1.5 fails
        // the comparison with its whole part. The checks come before the cast to int, which would
        // cut off a fraction unnoticed.
        const double number = it.value().toDouble(-1.0);
        if (!it.value().isDouble() || number != std::trunc(number) || number < 0 ||
            number > 0xffff) {
            *error = QStringLiteral("register \"%1\" must be a number with a value from 0 to 65535")
                         .arg(it.key());
            return false;
        }
        into[reg] = int(number);
    }
    return true;
}

// The first register of the image that a restore must not write, with why.
std::optional<QString> ImplausibleImage(const UnitImage& image)
{
    // The image's own replies to 101 and 102 set its kind. An image reporting 4 curves may
    // therefore not hold registers of a fifth table.
    const std::vector<int> kind =
        ImageRegisters(image.value(Reg::kCurveCount), image.value(Reg::kPowerJets));
    const std::set<int> regs(kind.begin(), kind.end());
    for (const auto& [reg, value] : image.registers) {
        if (!regs.contains(reg))
            return QStringLiteral("register \"%1\" is no register of such a unit").arg(reg);
    }
    const QStringList implausible = ImplausibleImageRegisters(image.registers);
    if (!implausible.isEmpty())
        return implausible.first() + QStringLiteral(", which no unit of its kind holds");
    // A unit without an engine number may answer 0 (it was never given an
    // angle); no send writes it.
    const int tooth = image.value(Reg::kToothAngle);
    // fromJson has made sure by now that the register is present, so 0 is a stored value and not
    // the default of value().
    if (tooth == 0)
        return UnitCheckTextsFor(0)
                   .readsAs.arg(Reg::kToothAngle)
                   .arg(UnitCheckTextsFor(0).toothAngle)
                   .arg(tooth) +
               QStringLiteral(", which no send writes");
    return std::nullopt;
}

} // namespace

bool IsWholeImage(const std::map<int, int>& registers)
{
    // A missing register reads as 0, so a map without register 101 is measured against a list with
    // no tables.
    const auto held = [&registers](int reg) {
        const auto found = registers.find(reg);
        return found == registers.end() ? 0 : found->second;
    };
    const std::vector<int> whole = ImageRegisters(held(Reg::kCurveCount), held(Reg::kPowerJets));
    // Equal size and every listed register present together mean the same set. The size check
    // alone would accept a foreign register in place of a missing one.
    if (whole.size() != registers.size())
        return false;
    return std::all_of(whole.begin(), whole.end(),
                       [&registers](int reg) { return registers.count(reg) != 0; });
}

QStringList ImplausibleImageRegisters(const std::map<int, int>& registers,
                                      const UnitCheckTexts& texts)
{
    const auto tooth = registers.find(Reg::kToothAngle);
    // The tooth angle is stored in hundredths, so 2250 decodes with 22.5. It is the only decoding
    // value taken from the image.
    const TableDecoding decoding{
        tooth == registers.end() ? 0.0f : float(double(tooth->second) / 100.0), 0.0f, nullptr};
    const auto motor = registers.find(Reg::kMotorNr);
    // -1 keeps a missing engine register apart from 0, the answer of a unit without an engine
    // number.
    const int motorNr = motor == registers.end() ? -1 : motor->second;
    // The plain kCurveCount is the number of timing tables; Reg::kCurveCount is the register that
    // reports a unit's capacity.
    const int tableEnd = Reg::kTableFirst + kCurveCount * Reg::kTableLength;
    QStringList implausible;
    for (const auto& [reg, value] : registers) {
        const bool table = reg >= Reg::kTableFirst && reg < tableEnd;
        const int curve = (reg - Reg::kTableFirst) / Reg::kTableLength;
        // Such a table is told whole below.
        if (table && MayHoldServoPositions(motorNr, curve))
            continue;
        // Only table registers are passed a decoding; the others are judged by their plain value.
        const auto tables = table ? std::optional<TableDecoding>(decoding) : std::nullopt;
        if (const auto what = ImplausibleAnswer(reg, value, false, texts, tables))
            implausible << *what;
    }
    // Goes through every table the first loop skipped, using the same condition; if the two
    // differed, a table would be judged twice or not at all. These findings follow all the others
    // in the list.
    for (int curve = 0; curve < kCurveCount; ++curve) {
        if (MayHoldServoPositions(motorNr, curve))
            implausible << ReadServoOrTimingTable(registers, curve, decoding, texts).implausible;
    }
    return implausible;
}

QString UnitImage::fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The map runs in ascending register order, so equal registers give equal input. The
    // separators keep pairs apart: without them register 1 with 23 and register 12 with 3 would
    // both hash as 123. Eight digits make a short name, not a proof that two images are equal.
    for (const auto& [reg, held] : registers)
        hash.addData(QByteArray::number(reg) + '=' + QByteArray::number(held) + '\n');
    return QString::fromLatin1(hash.result().toHex().left(8));
}

int UnitImage::value(int reg) const
{
    // A stored 0 and a missing register look the same here; holds() tells them apart.
    const auto found = registers.find(reg);
    return found == registers.end() ? 0 : found->second;
}

int UnitImage::curveCapacity() const
{
    return CurveCapacityOf(value(Reg::kCurveCount));
}

int UnitImage::powerJets() const
{
    return PowerJetsOf(value(Reg::kPowerJets));
}

QByteArray UnitImage::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("taken"), taken.toString(Qt::ISODate));
    o.insert(QStringLiteral("port"), port);
    o.insert(QStringLiteral("program_version"), programVersion);
    o.insert(QStringLiteral("motor"), motorNr);
    o.insert(QStringLiteral("engine"), engineName);
    // Written only when set, and fromJson accordingly takes the field as optional.
    if (!noLongerHeld.isEmpty())
        o.insert(QStringLiteral("no_longer_held"), noLongerHeld);
    QByteArray json = QJsonDocument(o).toJson(QJsonDocument::Indented);
    // The registers in their numeric order, one a line, so that two images
    // compare line by line; a JSON object of Qt's would sort them as text.
    QByteArrayList lines;
    for (const auto& [reg, held] : registers)
        lines << "        \"" + QByteArray::number(reg) + "\": " + QByteArray::number(held);
    // Cuts the closing brace off Qt's indented text so that the registers can be added as the last
    // member. The comma below is right because the object has at least the five fields inserted
    // above. Another output format would end differently and break this cut.
    json.chop(3); // "\n}\n"
    json += ",\n    \"registers\": {\n" + lines.join(",\n") + "\n    }\n}\n";
    return json;
}

std::optional<UnitImage> UnitImage::fromJson(const QByteArray& json, QString* error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    // A well-formed text such as an array gives no parse error, hence the second message.
    if (!document.isObject()) {
        *error = parse.error != QJsonParseError::NoError ? parse.errorString()
                                                         : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    const QJsonObject o = document.object();
    for (const char* key : {"taken", "port", "program_version", "engine"}) {
        if (!o.value(QLatin1String(key)).isString()) {
            *error = QStringLiteral("\"%1\" must be text").arg(QLatin1String(key));
            return std::nullopt;
        }
    }
    UnitImage image;
    image.taken = QDateTime::fromString(o.value(QStringLiteral("taken")).toString(), Qt::ISODate);
    image.port = o.value(QStringLiteral("port")).toString();
    image.programVersion = o.value(QStringLiteral("program_version")).toString();
    image.engineName = o.value(QStringLiteral("engine")).toString();
    if (const QJsonValue stale = o.value(QStringLiteral("no_longer_held")); !stale.isUndefined()) {
        if (!stale.isString()) {
            *error = QStringLiteral("\"no_longer_held\" must be text");
            return std::nullopt;
        }
        image.noLongerHeld = stale.toString();
    }
    // A missing or non-integer "motor" becomes -1. Register values are 0 to 65535, so it can never
    // equal register 100 and is refused further down.
    image.motorNr = o.value(QStringLiteral("motor")).toInt(-1);
    if (!ReadRegisters(o.value(QStringLiteral("registers")), image.registers, error))
        return std::nullopt;
    // A backup restores the unit whole: every register of its kind must be there.
    for (int reg : ImageRegisters(image.value(Reg::kCurveCount), image.value(Reg::kPowerJets))) {
        if (!image.holds(reg)) {
            *error = QStringLiteral("register %1 is missing").arg(reg);
            return std::nullopt;
        }
    }
    if (image.motorNr != image.value(Reg::kMotorNr)) {
        *error = QStringLiteral("\"motor\" is not the engine of register 100");
        return std::nullopt;
    }
    // Comes last because it relies on the registers being complete. Together with the loop above
    // it leaves exactly the registers of the image's kind.
    if (const auto refusal = ImplausibleImage(image)) {
        *error = *refusal;
        return std::nullopt;
    }
    return image;
}

// For six curves and two power-jet outputs this gives 5 identity registers, 1 limiter mode, 15
// options, 4 for the second jet and 6 * 310 table entries, 1885 in all. IsWholeImage compares
// sizes, so no register may be listed twice.
std::vector<int> ImageRegisters(int curveCountReply, int powerJetsReply)
{
    std::vector<int> regs;
    for (int reg = Reg::kMotorNr; reg <= Reg::kToothAngle; ++reg)
        regs.push_back(reg);
    regs.push_back(Reg::kLimiterMode);
    for (int reg = Reg::kOptions; reg < Reg::kTableFirst; ++reg)
        regs.push_back(reg);
    if (PowerJetsOf(powerJetsReply) == 2) {
        for (int i = 0; i < 4; ++i)
            regs.push_back(Reg::kJet2First + i);
    }
    const int tableEnd = Reg::kTableFirst + Reg::kTableLength * CurveCapacityOf(curveCountReply);
    for (int reg = Reg::kTableFirst; reg < tableEnd; ++reg)
        regs.push_back(reg);
    return regs;
}

std::optional<QString> ImageMismatch(const UnitImage& image, const std::map<int, int>& identity,
                                     const ImageTexts& texts)
{
    auto unit = [&identity](int reg) {
        const auto found = identity.find(reg);
        return found == identity.end() ? 0 : found->second;
    };
    // The first difference found is the one told. Counts are compared without their marks first,
    // then as raw replies, so that a difference in the raw reply alone can only be the mark: 16
    // against 6 is the same capacity but another kind of unit, and 12 against 2 is the same number
    // of outputs but another shift-delay state.
    const int curves = unit(Reg::kCurveCount);
    const int jets = unit(Reg::kPowerJets);
    QString why;
    if (unit(Reg::kMotorNr) != image.value(Reg::kMotorNr))
        why = texts.otherEngine.arg(unit(Reg::kMotorNr)).arg(image.value(Reg::kMotorNr));
    else if (CurveCapacityOf(curves) != image.curveCapacity())
        why = texts.otherCapacity.arg(CurveCapacityOf(curves)).arg(image.curveCapacity());
    else if (curves != image.value(Reg::kCurveCount))
        why = curves > 10 ? texts.extendedUnitPlainBackup : texts.plainUnitExtendedBackup;
    else if (PowerJetsOf(jets) != image.powerJets())
        why = texts.otherPowerJets.arg(PowerJetsOf(jets)).arg(image.powerJets());
    else if (jets != image.value(Reg::kPowerJets))
        why = texts.otherShiftDelay;
    if (why.isEmpty())
        return std::nullopt;
    return texts.refused.arg(why);
}

QDateTime NowWithUtcOffset()
{
    const QDateTime now = QDateTime::currentDateTime();
    // A plain local time is written by Qt::ISODate without its offset; the conversion keeps the
    // same moment and makes the offset part of the text.
    return now.toOffsetFromUtc(now.offsetFromUtc());
}

UnitImage TakenImage(std::map<int, int> registers, const QString& port,
                     const QString& programVersion, const EngineCatalogue& catalogue)
{
    UnitImage image;
    image.taken = NowWithUtcOffset();
    image.port = port;
    image.programVersion = programVersion;
    image.registers = std::move(registers);
    // Read from the image after the move above, since `registers` no longer holds the data. This
    // also keeps motorNr equal to register 100, which fromJson demands.
    image.motorNr = image.value(Reg::kMotorNr);
    // An engine the catalogue does not know leaves the name empty, which fromJson still accepts as
    // text.
    if (const CEngine* record = catalogue.findByMotorNr(image.motorNr))
        image.engineName = record->title();
    return image;
}
