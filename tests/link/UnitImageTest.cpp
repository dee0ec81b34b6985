// A unit's image as a file: what the reader takes, what it refuses before a
// restore could write it, and why a unit of another kind cannot take it.
#include "UnitImage.h"
#include "Conversion.h"
#include "Protocol.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A six-curve unit of the extended kind with two power jets and a shift-delay
// input, timing from a 42.5 degree tooth; every table entry the timing value
// of a 20 degree advance.
UnitImage PlainImage(int motor = 310)
{
    UnitImage image;
    image.taken = QDateTime::fromString(QStringLiteral("2024-05-01T10:00:00+02:00"), Qt::ISODate);
    image.port = QStringLiteral("/dev/ttyUSB0");
    image.programVersion = QStringLiteral("1.0");
    image.motorNr = motor;
    for (int reg : ImageRegisters(16, 12))
        image.registers[reg] = 0;
    const std::map<int, int> settings{{100, motor}, {101, 16}, {102, 12},    {103, 2400},
                                      {104, 4250},  {98, 1},   {105, 16},    {106, 49},
                                      {107, 69},    {110, 2},  {111, 16255}, {114, 2500}};
    for (const auto& [reg, value] : settings)
        image.registers[reg] = value;
    for (int k = 0; k < 6 * Reg::kTableLength; ++k) {
        const int rpm = kTableBaseRpm + 50 * (k % Reg::kTableLength);
        image.registers[Reg::kTableFirst + k] = TableValueOfAdvance(20.0f, rpm, 42.5f, 0.0f, 0.0f);
    }
    return image;
}

// The image's file with some of its registers replaced or added, by key.
QByteArray Edited(const UnitImage& image, const std::map<QString, int>& keys)
{
    QJsonObject o = QJsonDocument::fromJson(image.toJson()).object();
    QJsonObject regs = o.value(QStringLiteral("registers")).toObject();
    for (const auto& [key, value] : keys)
        regs.insert(key, value);
    o.insert(QStringLiteral("registers"), regs);
    return QJsonDocument(o).toJson();
}

// What the reader says of the file, or nothing when it takes it.
std::optional<QString> Refusal(const QByteArray& json)
{
    QString error;
    if (UnitImage::fromJson(json, &error))
        return std::nullopt;
    return error;
}

// Table 3 as servo positions of -4 to +5.3 degrees.
void PutServoTable(UnitImage& image)
{
    for (int j = 0; j < Reg::kTableLength; ++j)
        image.registers[Reg::kTableFirst + 2 * Reg::kTableLength + j] = (j * 3 - 200) & 0xffff;
}

} // namespace

TEST(UnitImage, theReaderTakesWhatItWrote)
{
    const UnitImage image = PlainImage();
    EXPECT_EQ(Refusal(image.toJson()), std::nullopt);
    QString error;
    EXPECT_EQ(UnitImage::fromJson(image.toJson(), &error)->registers, image.registers);
}

// A restore writes what the file holds: a value no unit of its kind holds is
// refused before anything reaches the line, with the register it is in.
TEST(UnitImage, aValueNoUnitCanHoldIsRefusedNamingItsRegister)
{
    const struct
    {
        const char* key;
        int value;
    } cases[] = {
        {"104", 65535},                                 // a tooth angle of 655.35 degrees
        {"104", 0},                                     // no tooth angle a send writes
        {"120", 65535}, {"120", 16384}, {"429", 16383}, // at 16000 rpm: far beyond a 90 degree
                                                        // retard
        {"105", 0},     {"105", 7},     {"103", 0},      {"103", 65535}, {"111", 65535},
        {"106", 65535}, {"110", 65535}, {"2000", 65535}, {"740", 65535}, // a servo position only in
                                                                         // engine 190's third table
        {"101", 17},    {"500", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        const auto refusal = Refusal(Edited(PlainImage(), {{QString::fromLatin1(c.key), c.value}}));
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->startsWith(QStringLiteral("register ")) &&
                    refusal->contains(QLatin1String(c.key)))
            << refusal->toStdString();
        EXPECT_FALSE(refusal->contains(QLatin1Char('\n'))) << refusal->toStdString();
    }
}

// Keys that read as the number of a register without being written as one
// would make the last of them win; they are no register.
TEST(UnitImage, aKeyThatOnlyLooksLikeARegisterIsRefused)
{
    for (const char* key : {" 500", "+500", "0500", "500 ", "5e2", "1980"}) {
        SCOPED_TRACE(key);
        const auto refusal = Refusal(Edited(PlainImage(), {{QString::fromLatin1(key), 7}}));
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->contains(QStringLiteral("\"%1\"").arg(QLatin1String(key))))
            << refusal->toStdString();
    }
}

// A send over USB writes engine 190's third curve as servo positions, also
// into a unit without an engine number; no other table holds them, and such
// a table holds them whole.
TEST(UnitImage, theThirdTableMayHoldServoPositionsWhereASendWritesThem)
{
    const struct
    {
        int motor;
        bool taken;
    } cases[] = {{190, true}, {0, true}, {310, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.motor);
        UnitImage image = PlainImage(c.motor);
        PutServoTable(image);
        EXPECT_EQ(!Refusal(image.toJson()), c.taken);
    }
    UnitImage mixed = PlainImage(190);
    PutServoTable(mixed);
    mixed.registers[Reg::kTableFirst + 2 * Reg::kTableLength + 5] = 20000; // neither
    EXPECT_TRUE(Refusal(mixed.toJson()));
}

TEST(UnitImage, aUnitOfAnotherKindIsRefusedNamingWhatDiffers)
{
    const struct
    {
        std::map<int, int> unit; // registers 100 to 102
        int imageKind;           // the image's register 101
        const char* says;
    } cases[] = {
        {{{100, 120}, {101, 16}, {102, 12}}, 16, "the unit is engine 120, the backup engine 310"},
        {{{100, 310}, {101, 12}, {102, 12}}, 16, "the unit holds 2 curves, the backup's unit 6"},
        {{{100, 310}, {101, 6}, {102, 12}},
         16,
         "the unit is of the plain kind, the backup's unit of the extended kind"},
        {{{100, 310}, {101, 16}, {102, 12}},
         6,
         "the unit is of the extended kind (with shift-delay modes and a spark setting), "
         "the backup's unit of the plain kind"},
        {{{100, 310}, {101, 16}, {102, 11}},
         16,
         "the unit has 1 power-jet outputs, the backup's unit 2"},
        {{{100, 310}, {101, 16}, {102, 2}}, 16, "differ in their shift-delay input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        UnitImage image = PlainImage();
        image.registers[101] = c.imageKind;
        const auto why = ImageMismatch(image, c.unit);
        ASSERT_TRUE(why);
        EXPECT_TRUE(why->contains(QString::fromUtf8(c.says))) << why->toStdString();
    }
    EXPECT_EQ(ImageMismatch(PlainImage(), {{100, 310}, {101, 16}, {102, 12}}), std::nullopt);
}
