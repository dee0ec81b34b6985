// Reading a unit's image and putting one back, against the simulated unit:
// what a read takes, what a restore refuses before its first write, and that
// a restored unit holds the image.
#include "ImageSession.h"
#include "Conversion.h"
#include "DocumentSetUp.h"
#include "EditorFixture.h"
#include "Protocol.h"
#include "SendSession.h"
#include "SimulatedRun.h"

#include <gtest/gtest.h>

namespace {

// A six-curve unit of engine 310 timing from a 42.5 degree tooth, its tables
// the timing values of advances from 5 to 25 degrees that `seed` varies.
UnitConfig Unit(int seed = 1, int motor = 310)
{
    UnitConfig unit;
    unit.motorNr = motor;
    unit.toothHundredths = 4250;
    unit.digitalRpm = 2400;
    unit.registers = {{98, 1}, {106, 49}, {110, 2}, {111, 16255}, {114, 2500}, {2001, 12}};
    for (int k = 0; k < 6 * Reg::kTableLength; ++k) {
        const int rpm = kTableBaseRpm + 50 * (k % Reg::kTableLength);
        const auto advance = float(5 + (k * seed) % 21);
        unit.registers[Reg::kTableFirst + k] = TableValueOfAdvance(advance, rpm, 42.5f, 0.0f, 0.0f);
    }
    return unit;
}

// Table 3 holds servo positions of -4 to +5.3 degrees, as a 16-bit unit keeps them.
void PutServoTable(UnitConfig& unit)
{
    for (int j = 0; j < Reg::kTableLength; ++j)
        unit.registers[Reg::kTableFirst + 2 * Reg::kTableLength + j] = (j * 3 - 200) & 0xffff;
}

bool AnyWrite(const UnitSimulator& unit)
{
    for (const QByteArray& command : unit.received()) {
        if (command.startsWith("#s"))
            return true;
    }
    return false;
}

class ImageSessionTest : public EditorFixture
{
protected:
    struct Run
    {
        ImageSession::Outcome outcome = ImageSession::Outcome::Running;
        QStringList messages;
        int writes = 0;
        UnitImage image; // what the run read
    };

    static Run run(ImageSession& session, UnitSimulator& unit)
    {
        Run r;
        EXPECT_TRUE(RunWithSimulator(session, unit,
                                     [&](const StepResult& step) { r.messages << step.messages; }));
        r.outcome = session.outcome();
        r.writes = session.writesSent();
        r.image = TakenImage(session.registers(), QStringLiteral("sim"), QStringLiteral("1.0"),
                             EngineCatalogue());
        return r;
    }

    static Run read(UnitSimulator& unit, LinkTransport transport = LinkTransport::Serial)
    {
        ImageSession session(ImageSession::Mode::Read, transport);
        return run(session, unit);
    }

    static Run restore(const UnitImage& image, UnitSimulator& unit,
                       LinkTransport transport = LinkTransport::Serial)
    {
        ImageSession session(ImageSession::Mode::Restore, transport, &image);
        return run(session, unit);
    }

    // The image as the reader takes it back from its file.
    static std::optional<UnitImage> Reloaded(const UnitImage& image)
    {
        QString error;
        auto loaded = UnitImage::fromJson(image.toJson(), &error);
        EXPECT_TRUE(loaded) << error.toStdString();
        return loaded;
    }
};

} // namespace

TEST_F(ImageSessionTest, aReadImageIsTakenBackAndRestoresAUnitOfItsKind)
{
    UnitSimulator original(Unit(1));
    const Run taken = read(original);
    ASSERT_EQ(taken.outcome, ImageSession::Outcome::Done);
    EXPECT_EQ(taken.writes, 0);
    const auto image = Reloaded(taken.image);
    ASSERT_TRUE(image);

    UnitSimulator other(Unit(2));
    const Run restored = restore(*image, other);
    EXPECT_EQ(restored.outcome, ImageSession::Outcome::Done);
    EXPECT_EQ(restored.writes, 1882);
    for (const auto& [reg, value] : image->registers)
        EXPECT_EQ(other.reg(reg), value) << reg;
}

TEST_F(ImageSessionTest, aBackupOfAnotherKindWritesNothing)
{
    const struct
    {
        bool imageExtended;
        bool unitExtended;
        int unitMotor;
        const char* says;
    } cases[] = {
        {true, false, 310, "the unit is of the plain kind, the backup's unit of the extended kind"},
        {false, true, 310, "the unit is of the extended kind"},
        {true, true, 120, "the unit is engine 120, the backup engine 310"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        UnitConfig source = Unit(1);
        source.extendedKind = c.imageExtended;
        UnitSimulator original(source);
        const auto image = Reloaded(read(original).image);
        ASSERT_TRUE(image);

        UnitConfig target = Unit(2, c.unitMotor);
        target.extendedKind = c.unitExtended;
        UnitSimulator other(target);
        const Run refused = restore(*image, other);
        EXPECT_EQ(refused.outcome, ImageSession::Outcome::Refused);
        EXPECT_FALSE(AnyWrite(other));
        ASSERT_EQ(refused.messages.size(), 1);
        EXPECT_TRUE(refused.messages[0].contains(QString::fromUtf8(c.says)))
            << refused.messages[0].toStdString();
    }
}

TEST_F(ImageSessionTest, anImpossibleAnswerToTheIdentityReadsWritesNothing)
{
    UnitSimulator original(Unit(1));
    const auto image = Reloaded(read(original).image);
    ASSERT_TRUE(image);
    const std::pair<int, int> answers[] = {{103, 9000}, {104, 65535}, {101, 17}};
    for (const auto& [reg, value] : answers) {
        SCOPED_TRACE(reg);
        UnitConfig garbled = Unit(1);
        garbled.registers[reg] = value;
        UnitSimulator unit(garbled);
        const Run run = restore(*image, unit);
        EXPECT_EQ(run.outcome, ImageSession::Outcome::Implausible);
        EXPECT_FALSE(AnyWrite(unit));
    }
}

// A read takes only what the reader of its file takes: a backup that could
// not be restored is no backup.
TEST_F(ImageSessionTest, aReadRefusesATableValueNoSendWrites)
{
    UnitConfig garbled = Unit(1);
    garbled.registers[Reg::kTableFirst + 309] = 16383; // at 16000 rpm: far beyond -90 degrees
    UnitSimulator unit(garbled);
    const Run run = read(unit);
    EXPECT_EQ(run.outcome, ImageSession::Outcome::Implausible);
    ASSERT_FALSE(run.messages.isEmpty());
    EXPECT_TRUE(run.messages.last().contains(QStringLiteral("register 429")))
        << run.messages.last().toStdString();
}

// Engine 190's third table holds servo positions after a send over USB, also
// in a unit without an engine number; a negative one is a position, not a
// bad answer, over either line. No other unit holds them.
TEST_F(ImageSessionTest, aThirdTableOfServoPositionsIsImagedWhereASendLeavesOne)
{
    const struct
    {
        int motor;
        LinkTransport transport;
        bool imaged;
    } cases[] = {
        {190, LinkTransport::Usb, true},
        {190, LinkTransport::Serial, true},
        {0, LinkTransport::Usb, true},
        {310, LinkTransport::Usb, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.motor);
        UnitConfig config = Unit(1, c.motor);
        PutServoTable(config);
        UnitSimulator unit(config);
        const Run run = read(unit, c.transport);
        EXPECT_EQ(run.outcome == ImageSession::Outcome::Done, c.imaged);
        if (!c.imaged)
            continue;
        const auto image = Reloaded(run.image);
        ASSERT_TRUE(image);
        UnitSimulator other(Unit(2, c.motor));
        EXPECT_EQ(restore(*image, other, c.transport).outcome, ImageSession::Outcome::Done);
        // Written as a send writes it: with its sign, not as its 16 bits.
        EXPECT_EQ(other.reg(Reg::kTableFirst + 2 * Reg::kTableLength), -200);
    }
}

TEST_F(ImageSessionTest, aUnitWithoutAnEngineSentAnEngine190ProjectOverUsbIsImaged)
{
    editor->run(EngineCommands::byNumber(editor->engineSource(), 190));
    Project p = editor->project();
    ASSERT_TRUE(p.special_190);
    p.curves[2].points = {{0.0f, -12.0f}, {6000.0f, 30.0f}, {16000.0f, -5.0f}};
    SetUpDocument(*editor, [&](Project& d) { d = p; });
    UnitConfig config = Unit(1, 0);
    UnitSimulator unit(config);
    SendSession send(p, catalogue, installation.brandFilter, LinkTransport::Usb, 0);
    ASSERT_TRUE(RunWithSimulator(send, unit));
    ASSERT_EQ(send.outcome(), SendSession::Outcome::Done);

    const Run run = read(unit, LinkTransport::Usb);
    ASSERT_EQ(run.outcome, ImageSession::Outcome::Done) << run.messages.join(u'\n').toStdString();
    EXPECT_TRUE(Reloaded(run.image));
}
