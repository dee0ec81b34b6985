/*
 * Runs the real tool's link commands against a simulated unit described by a JSON file, and checks
 * the exit status and both output streams. The fixture puts settings, a project p.tbp and
 * unit.json in a temporary folder. A test that needs another unit rewrites unit.json before it
 * calls cli(), which adds the options for the simulated port and that file; tests that need other
 * options call RunCli directly. Status 0 is success, 1 a refusal, 2 bad usage, 3 a link failure
 * and 4 a difference found by a verify or a compare.
 */
#include "CliRunner.h"
#include "SerialLine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The demo program folder with settings and documents of the test's own; a
// simulated unit of engine 310 ("Régate 300" of the demo catalogue). The
// project keeps under the engine's limit line (26.6° at 16000 rpm), so a send
// has nothing to warn about.
class LinkCliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteTestInstallation(dir.path());
        // The line "count = 3 12000" gives the number of points and then the rev limiter; "none"
        // stands for no limiter. Both curves and the v1 and v2 values are checked again in later
        // tests, so a change here changes the registers they expect.
        WriteFile(
            file("p.tbp"),
            "motornr = 310\r\ncurve_count = 2\r\nvalve_control = 1\r\ngearing = 0\r\n"
            "gear_time = 0\r\nspark = 0\r\nv1 = 3000\r\nv2 = 4000\r\nv3 = 0\r\nv4 = 0\r\n\r\n"
            "active = curve1\r\ncount = 3 12000\r\n0 5.00\r\n8000 30.25\r\n16000 26.00\r\n\r\n"
            "active = curve2\r\ncount = 2 none\r\n0 0.00\r\n16000 0.00\r\n\r\n");
        // Register 111 packs two limiters, seven bits each, the first curve in the low bits: 16255
        // = 126 x 128 + 127.
        writeUnit(
            R"({"motor": 310, "curves": 6, "power_jets": 2, "digital_rpm": 2400, "tooth": 42.5,
                     "registers": {"105": 2, "106": 49, "107": 69, "111": 16255}})");
    }
    // Replaces the whole description: a key left out of the new JSON is gone, not kept from SetUp.
    void writeUnit(const QByteArray& json) { WriteFile(file("unit.json"), json); }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // args is taken by value, so the added options do not reach the caller's list. A test must not
    // pass its own --port through here, as the command line would then hold two.
    CliRun cli(QStringList args)
    {
        args << QStringLiteral("--port") << QStringLiteral("sim") << QStringLiteral("--unit-file")
             << file("unit.json");
        return RunCli(args, dir.filePath(QStringLiteral("settings")));
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(LinkCliTest, sendProgramsAFittingUnit)
{
    const CliRun run = cli({QStringLiteral("send"), file("p.tbp")});
    EXPECT_EQ(run.status, 0) << run.err.constData();
    EXPECT_EQ(run.out, "Done!.\n");
    EXPECT_TRUE(run.err.isEmpty())
        << run.err.constData(); // no progress bar when stderr is no terminal
}

TEST_F(LinkCliTest, sendToAnotherEngineIsRefusedWithTheDialogsMessage)
{
    // The project is for engine 310 and this unit for 120. The message names the project's engine
    // first and the unit's second, so the test also fails if the two are swapped.
    writeUnit(R"({"motor": 120, "curves": 6})");
    const CliRun run =
        cli({QStringLiteral("send"), file("p.tbp"), QStringLiteral("--lang"), QStringLiteral("1")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromUtf8(run.err),
              QStringLiteral("U probeert uw CDI te programmeren als een Valmora R\u00e9gate 300.\n"
                             "\nDeze CDI ondersteunt echter enkel Valmora Sprint 125!\n"));
}

TEST_F(LinkCliTest, aUnitThatDoesNotAnswerIsALinkFailure)
{
    writeUnit(R"({"motor": 310, "generation": "old"})");
    // All three commands must report silence in the same way: status 3, one line, no output. Only
    // send takes a project file.
    for (const char* command : {"send", "read", "settings"}) {
        QStringList args{QString::fromLatin1(command)};
        if (QByteArray(command) == "send")
            args << file("p.tbp");
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 3) << command;
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_F(LinkCliTest, readPrintsTheOverviewAndSavesItAsAProject)
{
    // Reads the unit from SetUp. One run gives both the printed overview and the saved project,
    // which are checked in turn against the same registers.
    const CliRun run = cli({QStringLiteral("read"), QStringLiteral("--save"), file("back.tbp")});
    ASSERT_EQ(run.status, 0) << run.err.constData();
    EXPECT_TRUE(run.out.startsWith(
        QStringLiteral("CDI-unit overview\r\n-----------------\r\n\r\nBrand: R\u00e9gate 300\r\n"
                       "Graph Count: 6\r\nDorod Ora(s) available: 2\r\n")
            .toUtf8()));
    // Registers 106 and 107 hold 49 and 69, which fit 550 + 50 x value: 550 + 49 x 50 = 3000 and
    // 550 + 69 x 50 = 4000.
    EXPECT_TRUE(run.out.contains("Dorod Ora 1 on A: 3000\r\nDorod Ora 1 off A: 4000\r\n"));
    // Register 111 holds 127 (no limiter) for curve 1 and 126 for curve 2.
    EXPECT_TRUE(run.out.contains("Curve 1:\r\n--------\r\nLimiter: 16000\r\n"));
    EXPECT_TRUE(run.out.contains("Curve 2:\r\n--------\r\nLimiter: 15900\r\n"));
    const QByteArray saved = ReadFile(file("back.tbp"));
    // The project gets a curve count of 2 although the overview gives a Graph Count of 6: these
    // are two separate values of the unit, and one must not be saved for the other.
    EXPECT_TRUE(saved.startsWith("motornr = 310\r\ncurve_count = 2\r\nvalve_control = 1\r\n"))
        << saved.left(200).constData();
    EXPECT_TRUE(saved.contains("v1 = 3000\r\nv2 = 4000\r\n"));
    EXPECT_TRUE(saved.contains("active = curve1\r\ncount = "));
    EXPECT_TRUE(saved.contains(
        "active = curve2\r\ncount = 5 15900\r\n0 42.00\r\n550 42.00\r\n2400 42.00\r\n"));
    // The overview prints curve 1's limiter as 16000, but the project must say "none", or a later
    // send would take it for a limiter that was set. The number of points is left open.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("active = curve1\r\ncount = \\d+ none\r\n"))
                    .match(QString::fromLatin1(saved))
                    .hasMatch());
}

TEST_F(LinkCliTest, readOfAnUnknownEngineIsUnsupported)
{
    // This unit does answer, so the result is a refusal with status 1, not the link failure with
    // status 3 that a silent unit gives.
    writeUnit(R"({"motor": 399, "curves": 1})");
    const CliRun run = cli({QStringLiteral("read")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("isn't supported yet"));
}

TEST_F(LinkCliTest, settingsPrintWhatTheUnitWasBuiltFor)
{
    const CliRun serial = cli({QStringLiteral("settings")});
    EXPECT_EQ(serial.status, 0);
    EXPECT_EQ(
        QString::fromUtf8(serial.out),
        QStringLiteral(
            "Overview\n-----------------------------\n\nBrand: R\u00e9gate 300\n\nGraph Count: 6\n"
            "2 Dorod Oras Available\nMinimum Digital RPM: 2400\nActive Shift Delay\n"));
    // The same unit is read over the other transport, whose text adds whether the unit can be
    // programmed or is locked.
    const CliRun usb = cli({QStringLiteral("settings"), QStringLiteral("--usb")});
    EXPECT_EQ(usb.status, 0);
    EXPECT_TRUE(
        usb.out.contains("This unit is compatible withQuorvel 1.0.\nAnd is Programmable\n\n"));

    writeUnit(R"({"motor": 310, "locked": true})");
    // A locked unit gives status 1, yet its text still goes to standard output: the settings were
    // read, and the lock is part of what they say.
    const CliRun locked = cli({QStringLiteral("settings"), QStringLiteral("--usb")});
    EXPECT_EQ(locked.status, 1);
    EXPECT_TRUE(locked.out.contains("But is Locked.\n\nContact your dealer to unlock this unit."));
}

TEST_F(LinkCliTest, badUsageExitsTwo)
{
    // Two kinds of bad unit file: this one is JSON cut off in the middle, the next is valid JSON
    // with an unknown key. The misspelt key has to be an error, since passing over it would leave
    // a unit with no engine number.
    WriteFile(file("broken.json"), "{\"motor\": ");
    WriteFile(file("odd.json"), "{\"motr\": 1}");
    // Each case has one thing wrong: a port, a unit file, a language or a project that does not
    // exist, or too few values for --unit, which gets three here and five in the compare test.
    const QStringList cases[] = {
        {QStringLiteral("send"), file("p.tbp"), QStringLiteral("--port"), QStringLiteral("COM7")},
        {QStringLiteral("send"), file("p.tbp"), QStringLiteral("--unit-file"),
         file("missing.json")},
        {QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("sim"),
         QStringLiteral("--unit-file"), file("broken.json")},
        {QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("sim"),
         QStringLiteral("--unit-file"), file("odd.json")},
        {QStringLiteral("settings"), QStringLiteral("--lang"), QStringLiteral("9")},
        {QStringLiteral("frames"), file("p.tbp"), QStringLiteral("--unit"),
         QStringLiteral("310,6,2")},
        {QStringLiteral("send"), file("missing.tbp"), QStringLiteral("--port"),
         QStringLiteral("sim"), QStringLiteral("--unit-file"), file("unit.json")},
    };
    for (const QStringList& args : cases) {
        // RunCli is used directly because several cases bring their own --port and --unit-file,
        // and cli() would add a second pair.
        const CliRun run = RunCli(args, dir.filePath(QStringLiteral("settings")));
        EXPECT_EQ(run.status, 2) << args.join(QLatin1Char(' ')).toStdString()
                                 << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
}

// Every option that names an output file is checked before any work: a
// name that cannot become a file is bad usage, told in one line, and no
// run starts (the unit here never answers, which would be status 3).
TEST_F(LinkCliTest, anUnusableOutputPathIsBadUsageBeforeTheRun)
{
    writeUnit(R"({"motor": 310, "generation": "old"})");
    WriteFile(file("plain.txt"), "120;A;a;35\n");
    const QString folder = dir.path();
    const QString missing = file("no-such-folder/out");
    auto read = [&](const QString& out) {
        return QStringList{
            QStringLiteral("read"),   QStringLiteral("--save"), out,
            QStringLiteral("--port"), QStringLiteral("sim"),    QStringLiteral("--unit-file"),
            file("unit.json")};
    };
    auto exportCsv = [&](const QString& out) {
        return QStringList{QStringLiteral("project"), QStringLiteral("export"), file("p.tbp"),
                           QStringLiteral("--csv"), out};
    };
    auto catalogue = [&](const char* command, const QString& out) {
        return QStringList{QStringLiteral("catalogue"), QString::fromLatin1(command),
                           file("plain.txt"), out};
    };
    // Three kinds of unusable path are tried: an empty one, an existing folder, and a file in a
    // folder that does not exist. The read and export commands get all three, each catalogue
    // command two of them.
    const QStringList cases[] = {
        read(QString()),
        read(folder),
        read(missing),
        exportCsv(QString()),
        exportCsv(folder),
        exportCsv(missing),
        catalogue("scramble", QString()),
        catalogue("scramble", folder),
        catalogue("unscramble", QString()),
        catalogue("unscramble", missing),
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = RunCli(args, dir.filePath(QStringLiteral("settings")));
        EXPECT_EQ(run.status, 2) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The check of the path must not create the folder it finds absent, nor may the run do so.
    EXPECT_FALSE(QFileInfo::exists(file("no-such-folder")));
}

TEST_F(LinkCliTest, anUnreadableReplyTimeOutIsNamedAndTheDefaultUsed)
{
    // This overwrites the whole user file from SetUp, so the language has to be given again next
    // to the bad time-out.
    WriteFile(dir.filePath(QStringLiteral("settings/user/quorvel.conf")),
              "[General]\nApplicationLang=0\nLinkReplyTimeout=abc\n");
    const CliRun run = cli({QStringLiteral("settings")});
    EXPECT_EQ(run.status, 0) << run.err.constData();
    // The whole of standard error is compared: the setting is named once, with its range and the
    // value used in its place. The run then goes on and ends with status 0, so a bad setting costs
    // a warning and not the work.
    EXPECT_EQ(run.err, "quorvel-cli: Settings ignored: LinkReplyTimeout \"abc\" is not a whole "
                       "number from 10 to 600000; 1000 is used.\n");
}

// Beyond COM1..COM4 a port is named by its device path, as this system writes one.
TEST_F(LinkCliTest, anUnknownPortIsBadUsageThatNamesThisSystemsDevicePaths)
{
    // The message below offers this example to the user, so it must itself pass the test for a
    // device path.
    EXPECT_TRUE(IsSerialDevicePath(SerialDevicePathExample()));
    // COM0 and COM7 lie on either side of the range COM1 to COM4, and ttyUSB0 is a device's name
    // without its folder, which does not count as a path.
    for (const char* port : {"COM7", "COM0", "nonsense", "ttyUSB0"}) {
        const CliRun run = RunCli({QStringLiteral("send"), file("p.tbp"), QStringLiteral("--port"),
                                   QString::fromLatin1(port)},
                                  dir.filePath(QStringLiteral("settings")));
        EXPECT_EQ(run.status, 2) << port;
        EXPECT_EQ(QString::fromUtf8(run.err),
                  QStringLiteral("quorvel-cli: unknown port '%1' (COM1..COM4, a device path such "
                                 "as %2, or sim)\n")
                      .arg(QString::fromLatin1(port), SerialDevicePathExample()));
    }
}

// The send command's help shows a device path as this system writes one.
TEST_F(LinkCliTest, theHelpNamesThisSystemsDevicePath)
{
    const CliRun run = RunCli({QStringLiteral("send"), QStringLiteral("--help")},
                              dir.filePath(QStringLiteral("settings")));
    EXPECT_EQ(run.status, 0);
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(out.contains(QStringLiteral("a device path (%1)").arg(SerialDevicePathExample())))
        << out.toStdString();
    // Compares two yes-or-no answers: the help may speak of "/dev/" only where this system's own
    // example starts with it, and must do so there.
    EXPECT_EQ(out.contains(QLatin1String("/dev/")),
              SerialDevicePathExample().startsWith(QLatin1String("/dev/")));
}

TEST_F(LinkCliTest, aBlankPortSettingIsNamedAndTheDefaultDeviceUsed)
{
    const QString machine = dir.filePath(QStringLiteral("settings/machine/quorvel.conf"));
    // The section is added to the file SetUp wrote, so the installation's own keys stay. QSettings
    // reads the entry as Ports/COM2, the name the message uses.
    WriteFile(machine, ReadFile(machine) + "\n[Ports]\nCOM2=\n");
    // This run tries a real port, not the simulated one, so a short reply time-out keeps it brief
    // when nothing answers.
    const CliRun run =
        RunCli({QStringLiteral("settings"), QStringLiteral("--port"), QStringLiteral("COM2"),
                QStringLiteral("--reply-timeout"), QStringLiteral("50")},
               dir.filePath(QStringLiteral("settings")));
    // Only the start of standard error is checked and the status not at all, because what follows
    // depends on whether this computer has such a device and what is connected to it.
    EXPECT_TRUE(run.err.startsWith("quorvel-cli: Settings ignored: Ports/COM2 \"\" is not a "
                                   "device; " +
                                   DefaultComPortDevice(2).toUtf8() + " is used.\n"))
        << run.err.constData();
}

// ---------------------------------------------------------------- a link a tuner can trust

namespace {

// The unit file of the fixture's unit holding exactly what a send of p.tbp
// writes, from the frames of that send; `changed` sets one register apart.
QByteArray UnitHoldingTheSend(const QByteArray& frames, int changedReg = -1, int changedValue = 0)
{
    QStringList registers;
    for (const QByteArray& line : frames.split('\n')) {
        // Only lines that start with "#s" carry a register to store; the others are passed over.
        if (!line.startsWith("#s"))
            continue;
        // The fields have fixed widths, four characters for the register and five for the value,
        // padded with blanks. A line "#s 510 1234" would give register 510 and value 1234.
        const int reg = line.mid(2, 4).trimmed().toInt();
        // The default changedReg of -1 matches no register, so the unit then holds the send
        // unchanged.
        const int value = reg == changedReg ? changedValue : line.mid(6, 5).trimmed().toInt();
        registers << QStringLiteral("\"%1\": %2").arg(reg).arg(value);
    }
    return QStringLiteral(R"({"motor": 310, "curves": 6, "power_jets": 2, "digital_rpm": 2400,
                              "tooth": 42.5, "registers": {%1}})")
        .arg(registers.join(QStringLiteral(", ")))
        .toUtf8();
}

} // namespace

TEST_F(LinkCliTest, sendVerifyReadsBackAndNamesEachRegisterTheUnitHoldsOtherwise)
{
    const CliRun clean = cli({QStringLiteral("send"), file("p.tbp"), QStringLiteral("--verify")});
    EXPECT_EQ(clean.status, 0) << clean.err.constData();
    EXPECT_EQ(clean.out, "Done!.\n");
    EXPECT_TRUE(clean.err.isEmpty());

    // A stuck register keeps its value whatever is written to it, so the send itself goes through
    // and only the reading back can show the difference.
    writeUnit(R"({"motor": 310, "curves": 6, "power_jets": 2, "digital_rpm": 2400, "tooth": 42.5,
                  "stuck_registers": {"500": 1233, "2001": 7}})");
    const CliRun stuck = cli({QStringLiteral("send"), file("p.tbp"), QStringLiteral("--verify")});
    EXPECT_EQ(stuck.status, 4);
    EXPECT_TRUE(stuck.out.isEmpty()); // no "Done!."
    const QList<QByteArray> lines = stuck.err.trimmed().split('\n');
    // Exactly two lines: registers that took their value are not mentioned. The checks below also
    // fix the order, in which 2001 comes before 500, so the report is not sorted by number.
    ASSERT_EQ(lines.size(), 2) << stuck.err.constData();
    EXPECT_EQ(lines[0], "register 2001: wrote 0, unit holds 7"); // power jet 2 is off
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^register 500: wrote \\d+, unit holds 1233$"))
                    .match(QString::fromLatin1(lines[1]))
                    .hasMatch())
        << lines[1].constData();

    // Without --verify the same send says nothing of it.
    EXPECT_EQ(cli({QStringLiteral("send"), file("p.tbp")}).status, 0);
}

TEST_F(LinkCliTest, compareNamesEachDifferenceWithItsMeaningAndWritesNothing)
{
    // The frames command prints what a send would write without needing a unit. Its output is the
    // base for the three units below: one equal to the project and two that differ from it in a
    // single register.
    const CliRun frames = RunCli({QStringLiteral("frames"), file("p.tbp"), QStringLiteral("--unit"),
                                  QStringLiteral("310,16,12,2400,4250")},
                                 dir.filePath(QStringLiteral("settings")));
    ASSERT_EQ(frames.status, 0) << frames.err.constData();

    writeUnit(UnitHoldingTheSend(frames.out));
    const CliRun same = cli({QStringLiteral("compare"), file("p.tbp")});
    EXPECT_EQ(same.status, 0) << same.out.constData() << same.err.constData();

    // With one register changed, the pattern is anchored at both ends, so a second line of output
    // would fail. The project's own value is left open, while the curve and the speed are fixed.
    writeUnit(UnitHoldingTheSend(frames.out, 510, 1));
    const CliRun table = cli({QStringLiteral("compare"), file("p.tbp")});
    EXPECT_EQ(table.status, 4);
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("^register 510: project \\d+, unit 1 \\(curve 2 at 4550 rpm\\)\n$"))
            .match(QString::fromLatin1(table.out))
            .hasMatch())
        << table.out.constData();

    // The project's 16343 is 127 x 128 + 87. Curve 2 has no limiter, which is 127; a step is 100
    // rpm (126 is 15900, 127 is 16000), so curve 1's 12000 lies 40 steps lower, at 87.
    writeUnit(UnitHoldingTheSend(frames.out, 111, 0));
    const CliRun limiter = cli({QStringLiteral("compare"), file("p.tbp"), QStringLiteral("--usb")});
    EXPECT_EQ(limiter.status, 4);
    EXPECT_EQ(limiter.out,
              "register 111: project 16343, unit 0 (rev limiters of curves 1 and 2)\n");
}

TEST_F(LinkCliTest, compareIsRefusedWhereASendWouldBe)
{
    // With the wrong engine in the unit, a list of differing registers would mean nothing, so
    // compare must stop with status 1 and print none.
    writeUnit(R"({"motor": 120, "curves": 6})");
    const CliRun run = cli({QStringLiteral("compare"), file("p.tbp")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("Valmora Sprint 125")) << run.err.constData();
}

TEST_F(LinkCliTest, aLimiterLabelThatSaysNothingRefusesTheSend)
{
    // "none" is a valid limiter, as curve 1 shows; "aus" is neither that word nor a number. It has
    // to be refused, because taking it for "no limiter" would send a setting the project does not
    // state.
    WriteFile(file("aus.tbp"), "motornr = 310\r\ncurve_count = 2\r\nvalve_control = 0\r\n\r\n"
                               "active = curve1\r\ncount = 2 none\r\n0 5.00\r\n16000 5.00\r\n\r\n"
                               "active = curve2\r\ncount = 2 aus\r\n0 0.00\r\n16000 0.00\r\n\r\n");
    for (const char* command : {"send", "compare"}) {
        const CliRun run = cli({QString::fromLatin1(command), file("aus.tbp")});
        EXPECT_EQ(run.status, 1) << command;
        // The text is compared whole for both commands, so send and compare must refuse the
        // project in the same words and name the curve.
        EXPECT_EQ(run.err, "curve 2: the rev limiter \"aus\" is not a number\n") << command;
    }
}

TEST_F(LinkCliTest, answersNoUnitGivesAreALinkFailureAndNothingIsSaved)
{
    // The unit does answer here, but with values outside what a unit can hold. That counts as a
    // link failure, status 3, and not as a refusal, and the message names the register and its
    // reading.
    writeUnit(R"({"motor": 310, "curves": 6, "registers": {"101": 300, "105": 4130}})");
    const CliRun read = cli({QStringLiteral("read"), QStringLiteral("--save"), file("back.tbp")});
    EXPECT_EQ(read.status, 3);
    EXPECT_TRUE(read.out.isEmpty());
    EXPECT_TRUE(read.err.contains("register 101 (curve count) reads 300")) << read.err.constData();
    EXPECT_TRUE(read.err.contains("Check the connection and read again."));
    // The answers must be checked before the project is written, or a file with wrong curves would
    // stay behind.
    EXPECT_FALSE(QFileInfo::exists(file("back.tbp")));

    const CliRun settings = cli({QStringLiteral("settings")});
    EXPECT_EQ(settings.status, 3);
    EXPECT_TRUE(settings.out.isEmpty());
    EXPECT_TRUE(settings.err.contains("register 101 (curve count) reads 300"));
}

TEST_F(LinkCliTest, sendNamesEachCurveAboveTheLimitLineOnceAndGoesOn)
{
    // Only the point of 80.00 at 8000 rpm in curve 2 is far too high; curve 1 is flat at 5.00 and
    // must not be named.
    WriteFile(file("high.tbp"),
              "motornr = 310\r\ncurve_count = 2\r\nvalve_control = 0\r\n\r\n"
              "active = curve1\r\ncount = 2 none\r\n0 5.00\r\n16000 5.00\r\n\r\n"
              "active = curve2\r\ncount = 3 none\r\n0 0.00\r\n8000 80.00\r\n16000 0.00\r\n\r\n");
    const QByteArray warning = "quorvel-cli: curve 2 has points above the limit line: the unit "
                               "gets the limit there\n";
    for (const char* verify : {"", "--verify"}) {
        QStringList args{QStringLiteral("send"), file("high.tbp")};
        // The empty string stands for a run without the option. It must not be added, as the tool
        // would get it as an empty argument.
        if (*verify)
            args << QString::fromLatin1(verify);
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 0) << verify;
        EXPECT_EQ(run.out, "Done!.\n") << verify;
        // Equality makes sure the warning comes once for the curve. With --verify it also shows
        // that the limited values are not reported as differences between project and unit.
        EXPECT_EQ(run.err, warning) << verify;
    }
    // The same project refused: the warning comes first, the status is the refusal's.
    writeUnit(R"({"motor": 120, "curves": 6})");
    const CliRun refused = cli({QStringLiteral("send"), file("high.tbp")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.startsWith(warning)) << refused.err.constData();
}

// What the tool says of a unit's answers, a verify, a compare, the limit line,
// a project no unit takes and a setting it ignores is the same English in
// every language of the dialogs' texts: scripts read these lines.
TEST_F(LinkCliTest, theToolsOwnWordsStayEnglishUnderAnyLanguage)
{
    WriteFile(file("high.tbp"),
              "motornr = 310\r\ncurve_count = 2\r\nvalve_control = 0\r\n\r\n"
              "active = curve1\r\ncount = 2 none\r\n0 5.00\r\n16000 5.00\r\n\r\n"
              "active = curve2\r\ncount = 3 none\r\n0 0.00\r\n8000 80.00\r\n16000 0.00\r\n\r\n");
    WriteFile(file("aus.tbp"), "motornr = 310\r\ncurve_count = 2\r\nvalve_control = 0\r\n\r\n"
                               "active = curve1\r\ncount = 2 none\r\n0 5.00\r\n16000 5.00\r\n\r\n"
                               "active = curve2\r\ncount = 2 aus\r\n0 0.00\r\n16000 0.00\r\n\r\n");
    // The closing brace is left off on purpose: each case adds either "}" or one more key and then
    // the brace.
    const QByteArray unit = R"({"motor": 310, "curves": 6, "power_jets": 2, "digital_rpm": 2400,
                                "tooth": 42.5)";
    struct Case
    {
        QStringList args;
        QByteArray unit;
        // A pointer to a member of CliRun picks the stream a case is about: compare writes its
        // findings to out, the other cases write to err.
        QByteArray CliRun::*stream;
        const char* english; // a piece of what the stream says
    };
    // The compare case gives the unit no registers, so that there are differences to name; the
    // stuck register and the reading of 300 do the same for verify and read.
    const Case cases[] = {
        {{QStringLiteral("send"), file("p.tbp"), QStringLiteral("--verify")},
         unit + R"(, "stuck_registers": {"500": 1233}})",
         &CliRun::err,
         ", unit holds 1233\n"},
        {{QStringLiteral("compare"), file("p.tbp")},
         unit + "}",
         &CliRun::out,
         " (curve 1 at 550 rpm)\n"},
        {{QStringLiteral("send"), file("high.tbp")},
         unit + "}",
         &CliRun::err,
         "curve 2 has points above the limit line: the unit gets the limit there\n"},
        {{QStringLiteral("send"), file("aus.tbp")},
         unit + "}",
         &CliRun::err,
         "curve 2: the rev limiter \"aus\" is not a number\n"},
        {{QStringLiteral("read")},
         unit + R"(, "registers": {"101": 300}})",
         &CliRun::err,
         "The unit's answers cannot be right:\nregister 101 (curve count) reads 300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        writeUnit(c.unit);
        const QByteArray english = cli(c.args).*c.stream;
        // This check comes before the languages are compared: without it, runs that said nothing
        // at all would be equal and pass.
        EXPECT_TRUE(english.contains(c.english)) << english.constData();
        for (const char* language : {"2", "3"}) {
            // The list is copied first, since the cases are constant and << changes the list it is
            // used on.
            const CliRun run = cli(QStringList(c.args)
                                   << QStringLiteral("--lang") << QString::fromLatin1(language));
            // The whole stream must match the first run, not just the piece looked for above, so
            // one translated word anywhere in it fails.
            EXPECT_EQ(run.*c.stream, english) << language;
        }
    }
    // And a reply time-out it cannot use.
    WriteFile(dir.filePath(QStringLiteral("settings/user/quorvel.conf")),
              "[General]\nApplicationLang=0\nLinkReplyTimeout=abc\n");
    const QByteArray told = cli({QStringLiteral("settings")}).err;
    EXPECT_TRUE(told.contains("Settings ignored: LinkReplyTimeout \"abc\" is not a whole number"))
        << told.constData();
    // The warning about a setting must be the same here too, although --lang asks for another
    // language than the one in the settings.
    EXPECT_EQ(cli({QStringLiteral("settings"), QStringLiteral("--lang"), QStringLiteral("2")}).err,
              told);
}
