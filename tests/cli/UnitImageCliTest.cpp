// A unit kept as an image and put back from it, over the real serial code
// against the simulated unit on a pseudo-terminal: the unit keeps what it is
// sent from one run to the next.
#include "CliRunner.h"
#include "Conversion.h"
#include "ProgrammingLog.h"
#include "PseudoTerminal.h"
#include "SimulatedUnits.h"
#include "TestSupport.h"
#include "UnitHistory.h"
#include "UnitImage.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Runs the command-line tool against simulated units, each set up from a JSON unit file, and
// checks exit status, output and what the unit holds afterwards. A test writes its files into one
// temporary directory, starts a unit with unit(), runs commands through cli() and takes the
// registers before and after with readImage(). Those images serve both as the check and as input
// to the restores and the sends of changes. Since a unit keeps what it was sent, the order of runs
// on one line matters: a later run starts from the registers the earlier ones left.
class UnitImageCliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and gtest then leaves out the test body, so a system
        // without pseudo-terminals reports a skip and not a row of failures.
        if (!PseudoTerminal::available())
            GTEST_SKIP() << "this system has no pseudo-terminal for the simulated unit's line";
        WriteTestInstallation(dir.path());
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The port goes last, after the test's own arguments. A test passes the command without
    // --port, and a told command must lose its own first, as ToldCommand does.
    CliRun cli(const QStringList& args, const QString& device)
    {
        return RunCli(args + QStringList{QStringLiteral("--port"), device},
                      dir.filePath(QStringLiteral("settings")));
    }
    // A simulated unit on its line, from a unit file of its own.
    std::unique_ptr<SimulatedLine> unit(const char* name, const QByteArray& json)
    {
        // The file has to be there before the line starts, because the simulated unit is given its
        // path. Two units in use at the same time need different names, hence a.json and b.json in
        // the tests.
        WriteFile(file(name), json);
        // The caller owns the line and has to keep the pointer for as long as it uses device().
        return std::make_unique<SimulatedLine>(
            QStringList{QStringLiteral("--unit-file"), file(name)});
    }
    // The image of the unit on the line, read with read --image.
    QJsonObject readImage(const QString& device, const char* name)
    {
        // The checks here are EXPECT and not ASSERT because gtest's ASSERT macros work only in
        // functions that return void. After a failure the function goes on, and a file that
        // doesn't parse gives an empty object.
        const CliRun run =
            cli({QStringLiteral("read"), QStringLiteral("--image"), file(name)}, device);
        EXPECT_EQ(run.status, 0) << run.err.constData();
        // The fingerprint of what the unit holds, on stderr: stdout is the overview.
        QString error;
        const auto image = UnitImage::fromJson(ReadFile(file(name)), &error);
        EXPECT_TRUE(image) << error.toStdString();
        if (image) {
            // The whole of stderr is compared, so a further message from the read fails the test
            // as well.
            EXPECT_EQ(QString::fromUtf8(run.err),
                      QStringLiteral("quorvel-cli: %1: the unit holds %2\n")
                          .arg(file(name), image->fingerprint()));
        }
        return QJsonDocument::fromJson(ReadFile(file(name))).object();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(UnitImageCliTest, anImageHoldsEveryRegisterOfTheUnitAndWhereItWasRead)
{
    // RandomUnit gives 10 settings and 6 × 310 table entries, 1870 registers in all. The image is
    // expected to hold 1885, so the loop below checks 1870 by value and the size check covers the
    // number of the rest.
    const Registers regs = RandomUnit(7);
    const auto line = unit("unit.json", UnitFile(310, 6, 2, true, regs));
    const QJsonObject image = readImage(line->device(), "image.json");
    const QJsonObject held = image.value(QStringLiteral("registers")).toObject();
    // toInt(-1) makes a register missing from the image show up as -1; with the default of 0 it
    // could pass for a register that holds 0.
    for (const auto& [reg, value] : regs)
        EXPECT_EQ(held.value(QString::number(reg)).toInt(-1), value) << "register " << reg;
    // Identity, options with power jet 2 and all six tables: nothing else.
    EXPECT_EQ(held.size(), 5 + 1 + 15 + 4 + 6 * 310);
    // Register 101 isn't among those given to the unit file, so this value is the simulated unit's
    // own.
    EXPECT_EQ(held.value(QStringLiteral("101")).toInt(), 16);
    EXPECT_EQ(image.value(QStringLiteral("motor")).toInt(), 310);
    EXPECT_EQ(image.value(QStringLiteral("engine")).toString(),
              QStringLiteral("Valmora R\u00e9gate 300"));
    EXPECT_EQ(image.value(QStringLiteral("port")).toString(), line->device());
    EXPECT_FALSE(image.value(QStringLiteral("program_version")).toString().isEmpty());
    // Only the form of the time is checked: an ISO date that parses. Its value depends on when the
    // test runs.
    EXPECT_TRUE(QDateTime::fromString(image.value(QStringLiteral("taken")).toString(), Qt::ISODate)
                    .isValid());
}

TEST_F(UnitImageCliTest, readWithAnImageStillPrintsTheOverviewAndSavesTheProject)
{
    const auto line = unit("unit.json", UnitFile(310, 6, 2, true, RandomUnit(3)));
    // The plain read comes first as the reference. Reading changes nothing in the unit, so the
    // second run must print the same bytes even though it also writes two files.
    const CliRun plain = cli({QStringLiteral("read")}, line->device());
    const CliRun both = cli({QStringLiteral("read"), QStringLiteral("--image"), file("i.json"),
                             QStringLiteral("--save"), file("back.tbp")},
                            line->device());
    EXPECT_EQ(both.status, 0) << both.err.constData();
    EXPECT_EQ(both.out, plain.out);
    EXPECT_TRUE(ReadFile(file("back.tbp")).startsWith("motornr = 310\r\n"));
}

TEST_F(UnitImageCliTest, restorePutsAUnitOfTheSameKindBackAsTheImageHoldsIt)
{
    const auto original = unit("a.json", UnitFile(310, 6, 2, true, RandomUnit(1)));
    const QJsonObject image = readImage(original->device(), "image.json");

    // Same engine, curves, jets and shift-delay input as the first unit, but another seed: the
    // restore is allowed, and the tables it has to replace differ.
    const auto other = unit("b.json", UnitFile(310, 6, 2, true, RandomUnit(2)));
    const CliRun restore = cli({QStringLiteral("restore"), file("image.json")}, other->device());
    EXPECT_EQ(restore.status, 0) << restore.err.constData();
    // Every register a send writes, all six tables included.
    QString error;
    // 1882 is 22 settings registers and 6 × 310 table entries. A send of a two-curve project has
    // the same 22 and 2 × 310, which gives the 642 of the tests below.
    EXPECT_EQ(restore.out,
              QStringLiteral("1882 registers restored and verified; the unit holds %1.\n")
                  .arg(UnitImage::fromJson(ReadFile(file("image.json")), &error)->fingerprint())
                  .toUtf8());
    // All registers of the image are compared, including those a restore doesn't write; they agree
    // because both units are of the same kind.
    EXPECT_EQ(readImage(other->device(), "after.json").value(QStringLiteral("registers")),
              image.value(QStringLiteral("registers")));
}

TEST_F(UnitImageCliTest, restoreRefusesAUnitOfAnotherKindBeforeAnyWrite)
{
    const auto original = unit("a.json", UnitFile(310, 6, 2, true, RandomUnit(1)));
    readImage(original->device(), "image.json");
    struct Case
    {
        int motor, curves, jets;
        bool shiftDelay;
        const char* says;
    };
    // The image comes from a unit of engine 310 with 6 curves, 2 jets and the shift-delay input.
    // Each row departs from that in one trait, so its message can only come from that check.
    const Case cases[] = {
        {120, 6, 2, true, "the unit is engine 120, the backup engine 310"},
        {310, 2, 2, true, "the unit holds 2 curves, the backup's unit 6"},
        {310, 6, 1, true, "the unit has 1 power-jet outputs, the backup's unit 2"},
        {310, 6, 2, false, "differ in their shift-delay input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const QByteArray json = UnitFile(c.motor, c.curves, c.jets, c.shiftDelay, RandomUnit(2));
        const auto other = unit("b.json", json);
        // Taken before the refused restore and compared after it: a refusal that came after the
        // first write would show here even with the right status and message.
        const QJsonValue before =
            readImage(other->device(), "before.json").value(QStringLiteral("registers"));
        const CliRun run = cli({QStringLiteral("restore"), file("image.json")}, other->device());
        // Status 1 is the refusal. It differs from 2 for bad usage, 3 for a line that fails and 4
        // for registers that don't match.
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.constData();
        EXPECT_EQ(readImage(other->device(), "after.json").value(QStringLiteral("registers")),
                  before);
    }
}

TEST_F(UnitImageCliTest, restoreNamesEachRegisterTheUnitHoldsOtherwise)
{
    const Registers regs = RandomUnit(1);
    const auto original = unit("a.json", UnitFile(310, 6, 2, true, regs));
    readImage(original->device(), "image.json");
    // The unit starts from seed 2 and holds 1 in register 700 whatever is written there. Register
    // 700 is entry 580 of the tables, so the 270th step of curve 2: 550 + 50 × 270 = 14050 rpm.
    const auto stuck = unit("b.json", UnitFile(310, 6, 2, true, RandomUnit(2), {{700, 1}}));
    const CliRun run = cli({QStringLiteral("restore"), file("image.json")}, stuck->device());
    EXPECT_EQ(run.status, 4);
    EXPECT_TRUE(run.out.isEmpty());
    // The full text of stderr is compared, so the other registers must have read back as written.
    // The expected value is that of seed 1, the image's, and the test needs it to be other than 1.
    EXPECT_EQ(run.err,
              QStringLiteral("register 700: wrote %1, unit holds 1\n").arg(regs.at(700)).toUtf8());
}

TEST_F(UnitImageCliTest, anImageOptionOfAnotherCommandIsBadUsage)
{
    WriteFile(file("p.tbp"), "motornr = 310\r\n");
    const QString image = file("image.json");
    // In the first four rows the option belongs to another command. The last has the right
    // command, but --image-out without --verify: an image of what the unit holds needs the
    // read-back.
    const QStringList cases[] = {
        {QStringLiteral("settings"), QStringLiteral("--image"), image},
        {QStringLiteral("read"), QStringLiteral("--changes-from"), image},
        {QStringLiteral("compare"), file("p.tbp"), QStringLiteral("--image-out"), image},
        {QStringLiteral("send"), file("p.tbp"), QStringLiteral("--image"), image},
        {QStringLiteral("send"), file("p.tbp"), QStringLiteral("--image-out"), image},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        // The port doesn't exist, and a port that can't be opened ends with status 3. Status 2
        // therefore shows that the options are checked before the port is opened.
        const CliRun run = cli(args, QStringLiteral("/dev/quorvel-no-such-port"));
        EXPECT_EQ(run.status, 2) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
}

TEST_F(UnitImageCliTest, aFileThatIsNoImageIsBadUsage)
{
    const auto line = unit("a.json", UnitFile(310, 6, 2, true, RandomUnit(1)));
    readImage(line->device(), "image.json");
    QJsonObject cut = QJsonDocument::fromJson(ReadFile(file("image.json"))).object();
    QJsonObject regs = cut.value(QStringLiteral("registers")).toObject();
    // 1979 is the last entry of the sixth table: 120 + 6 × 310 - 1. An image cut short at its very
    // end must be noticed too.
    regs.remove(QStringLiteral("1979"));
    // value() and toObject() give copies, so the changed registers have to be put back into the
    // image before it is written.
    cut.insert(QStringLiteral("registers"), regs);
    WriteFile(file("cut.json"), QJsonDocument(cut).toJson());
    QJsonObject edited = QJsonDocument::fromJson(ReadFile(file("image.json"))).object();
    regs = edited.value(QStringLiteral("registers")).toObject();
    // insert() replaces the value under a key that exists. The file remains a complete image in
    // form, and only the check of the value itself can turn it down.
    regs.insert(QStringLiteral("104"), 65535);
    edited.insert(QStringLiteral("registers"), regs);
    WriteFile(file("edited.json"), QJsonDocument(edited).toJson());
    WriteFile(file("text.json"), "motornr = 310\r\n");
    const struct
    {
        const char* file;
        const char* says;
    } cases[] = {{"cut.json", "register 1979 is missing"},
                 {"edited.json", "register 104 (tooth angle) reads 65535"},
                 {"text.json", "is not a unit image"},
                 {"missing.json", "cannot read"}};
    // The unit on the line is the one the image came from, so nothing but the file can be the
    // cause of the refusal. missing.json is deliberately not written.
    for (const auto& c : cases) {
        const CliRun run = cli({QStringLiteral("restore"), file(c.file)}, line->device());
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.constData();
    }
    // Nothing was written.
    EXPECT_EQ(readImage(line->device(), "after.json").value(QStringLiteral("registers")),
              QJsonDocument::fromJson(ReadFile(file("image.json")))
                  .object()
                  .value(QStringLiteral("registers")));
}

// ---------------------------------------------------------------- sending the changes only

namespace {

// A file that isn't JSON gives an undefined value here and no error, and two undefined values are
// equal. The callers therefore assert the status of the run that wrote the image first.
QJsonValue RegistersOf(const QByteArray& image)
{
    return QJsonDocument::fromJson(image).object().value(QStringLiteral("registers"));
}

} // namespace

// A send that wrote to the unit and ended part-way leaves the image it
// started from no longer what the unit holds, and the file says so: no later
// send of the changes trusts it (a restore still puts it back).
TEST_F(UnitImageCliTest, anImageASendLeftPartWayIsNeverTrustedForTheChangesAgain)
{
    WriteFile(file("p.tbp"), ProjectFile("8000 30.25"));
    // The two projects differ in one point: at 8000 rpm curve 1 has 30.25 in the first and 29.00
    // in the second.
    WriteFile(file("moved.tbp"), ProjectFile("8000 29.00"));
    const auto line = unit("a.json", UnitFile(310, 6, 2, true, RandomUnit(5)));
    // The list ends with --image-out on purpose: the caller appends the file name, which becomes
    // that option's value.
    const QStringList verified{QStringLiteral("--verify"), QStringLiteral("--image-out")};
    ASSERT_EQ(
        cli(QStringList{QStringLiteral("send"), file("p.tbp")} << verified << file("sent.json"),
            line->device())
            .status,
        0);

    // A unit that stops answering after 100 commands.
    SimulatedLine silent({QStringLiteral("--unit-file"), file("a.json"),
                          QStringLiteral("--silent-after"), QStringLiteral("100")});
    // The silence must fall after the first write and before the last. With no write the image
    // would still be true, and a finished send would have nothing to mark.
    const CliRun cut = cli({QStringLiteral("send"), file("moved.tbp"),
                            QStringLiteral("--changes-from"), file("sent.json")},
                           silent.device());
    EXPECT_EQ(cut.status, 3);
    EXPECT_TRUE(cut.err.contains("is marked as no longer what the unit holds"))
        << cut.err.constData();
    QString error;
    // The mark is a field of the image, not damage to it: the file must still parse, because a
    // restore may use it.
    const auto marked = UnitImage::fromJson(ReadFile(file("sent.json")), &error);
    ASSERT_TRUE(marked) << error.toStdString();
    // Only the start of the text is checked, since how far the send got depends on how many of the
    // 100 commands went on reads.
    EXPECT_TRUE(marked->noLongerHeld.startsWith(QStringLiteral("a send of moved.tbp ended after ")))
        << marked->noLongerHeld.toStdString();

    // The unit on the first line does hold the image; but a marked image is never the basis.
    const CliRun again = cli({QStringLiteral("send"), file("p.tbp"),
                              QStringLiteral("--changes-from"), file("sent.json")},
                             line->device());
    // A marked image is no error: the send succeeds, says why on stderr and falls back to writing
    // everything.
    EXPECT_EQ(again.status, 0) << again.err.constData();
    EXPECT_TRUE(again.err.contains("is no longer what the unit holds")) << again.err.constData();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\n\\d+ registers written \\(everything\\)\\n$"))
                    .match(QString::fromUtf8(again.out))
                    .hasMatch())
        << again.out.constData();
}

TEST_F(UnitImageCliTest, aSendOfTheChangesWritesOnlyThemAndLeavesTheUnitAsAFullSendWould)
{
    WriteFile(file("p.tbp"), ProjectFile("8000 30.25"));
    WriteFile(file("moved.tbp"), ProjectFile("8000 29.00"));
    // Kept in a variable because a second unit is started from the same content further down, to
    // get the whole project.
    const QByteArray json = UnitFile(310, 6, 2, true, RandomUnit(5));
    const auto line = unit("a.json", json);
    const QStringList verified{QStringLiteral("--verify"), QStringLiteral("--image-out")};
    const CliRun first =
        cli(QStringList{QStringLiteral("send"), file("p.tbp")} << verified << file("sent.json"),
            line->device());
    ASSERT_EQ(first.status, 0) << first.err.constData();
    EXPECT_EQ(first.out, "Done!.\n");

    // The basis is the image written by the verified send just before, so it matches the unit on
    // this line. The result goes to a new file, which leaves both states for comparison.
    const CliRun changes = cli(QStringList{QStringLiteral("send"), file("moved.tbp"),
                                           QStringLiteral("--changes-from"), file("sent.json")}
                                   << verified << file("changed.json"),
                               line->device());
    ASSERT_EQ(changes.status, 0) << changes.err.constData();
    // An empty stderr shows that the image was accepted: a fallback to sending everything is
    // announced there.
    EXPECT_TRUE(changes.err.isEmpty()) << changes.err.constData();
    // The registers the moved point changes: curve 1's table from 550 to
    // 15950 rpm where its advance moved, and nothing else.
    const QJsonObject before = RegistersOf(ReadFile(file("sent.json"))).toObject();
    // Counts the registers whose value differs between the two images, which must equal the number
    // the tool reports. A register missing from the first image counts as changed as well.
    const QJsonObject after = RegistersOf(ReadFile(file("changed.json"))).toObject();
    int changed = 0;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.value(it.key()) != it.value()) {
            ++changed;
            // Curve 1's table has 310 registers, 120 to 429. Register 429 is the entry for 16000
            // rpm, where both projects have 26.00, so the last one that can move is 428, for 15950
            // rpm.
            EXPECT_GE(it.key().toInt(), 120) << it.key().toStdString();
            EXPECT_LT(it.key().toInt(), 430) << it.key().toStdString();
        }
    }
    // Without this check two equal images would pass the loop above, since its range checks run
    // only for registers that differ.
    EXPECT_GT(changed, 0);
    // What was not written is only as the image held it, and the line says so.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^Done!\\.\n%1 registers written \\(the changes\\); the other "
                                   "\\d+ as read at \\d{4}-\\d\\d-\\d\\dT[0-9:]+[+-Z][0-9:]* "
                                   "\\(\\d+ checked\\)\n$")
                        .arg(changed))
                    .match(QString::fromUtf8(changes.out))
                    .hasMatch())
        << changes.out.constData();
    EXPECT_EQ(cli({QStringLiteral("compare"), file("moved.tbp")}, line->device()).status, 0);

    // The same unit, sent the moved project whole, holds the same.
    const auto whole = unit("b.json", json);
    ASSERT_EQ(cli(QStringList{QStringLiteral("send"), file("moved.tbp")} << verified
                                                                         << file("whole.json"),
                  whole->device())
                  .status,
              0);
    // Only the registers are compared, because the images also hold the port and the time they
    // were taken, which differ between the two units.
    EXPECT_EQ(RegistersOf(ReadFile(file("whole.json"))), QJsonValue(after));
}

TEST_F(UnitImageCliTest, aUnitThatDoesNotHoldTheImageGetsEverything)
{
    WriteFile(file("p.tbp"), ProjectFile("8000 30.25"));
    const auto line = unit("a.json", UnitFile(310, 6, 2, true, RandomUnit(5)));
    ASSERT_EQ(
        cli({QStringLiteral("read"), QStringLiteral("--image"), file("image.json")}, line->device())
            .status,
        0);
    // Another unit of the same kind: its tables are not the image's.
    const auto other = unit("b.json", UnitFile(310, 6, 2, true, RandomUnit(6)));
    const CliRun run = cli({QStringLiteral("send"), file("p.tbp"), QStringLiteral("--changes-from"),
                            file("image.json"), QStringLiteral("--verify")},
                           other->device());
    EXPECT_EQ(run.status, 0) << run.err.constData();
    // Falling back isn't a failure: the status stays 0, and the notice on stderr is how the user
    // learns that the image wasn't used.
    EXPECT_TRUE(run.err.contains("everything is sent")) << run.err.constData();
    // The settings registers, power jet 2's and two tables.
    EXPECT_EQ(run.out, "Done!.\n642 registers written (everything)\n");
    // The compare covers the project's two curves. The other four tables of this unit were not
    // part of the send and don't count.
    EXPECT_EQ(cli({QStringLiteral("compare"), file("p.tbp")}, other->device()).status, 0);
}

// A dry run says what a send would change and writes nothing: from the
// registers as read, or from the image once the spot check finds it held.
TEST_F(UnitImageCliTest, aDryRunSaysWhatASendWouldChangeAndWritesNothing)
{
    WriteFile(file("p.tbp"), ProjectFile("8000 30.25"));
    WriteFile(file("moved.tbp"), ProjectFile("8000 29.00"));
    const QByteArray json = UnitFile(310, 6, 2, true, RandomUnit(5));
    const auto line = unit("a.json", json);
    ASSERT_EQ(cli({QStringLiteral("send"), file("p.tbp"), QStringLiteral("--verify"),
                   QStringLiteral("--image-out"), file("sent.json")},
                  line->device())
                  .status,
              0);
    const QStringList compare{QStringLiteral("compare"), file("moved.tbp")};
    // The status must be 4, meaning that differences were found; otherwise the dry run would have
    // nothing to list. The output is kept for the comparison after the dry runs.
    const CliRun before = cli(compare, line->device());
    ASSERT_EQ(before.status, 4);

    const QStringList dryRun{QStringLiteral("send"), file("moved.tbp"),
                             QStringLiteral("--dry-run")};
    const CliRun read = cli(dryRun, line->device());
    EXPECT_EQ(read.status, 0) << read.err.constData();
    EXPECT_TRUE(read.err.isEmpty()) << read.err.constData();
    // Curve 1's table moves, most about 8,000 rpm (1.25°, give or take a
    // timer count); the rounding of its ends may leave a few entries alike
    // and part the range.
    const QStringList lines = QString::fromUtf8(read.out).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2) << read.out.constData();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^curve 1, [\d,]+–[\d,]+ rpm: up to -1\.[123]\d°$)"))
            .match(lines[0])
            .hasMatch())
        << read.out.constData();
    // The first line has been matched in full; these need only name curve 1, because the range may
    // be parted. The empty last element is left out here and checked below.
    for (const QString& change : lines.first(lines.size() - 1))
        EXPECT_TRUE(change.startsWith(QStringLiteral("curve 1, "))) << change.toStdString();
    EXPECT_TRUE(lines.last().isEmpty());

    // The unit on this line was just sent p.tbp and holds sent.json, so the changes worked out
    // from the image must be the same text as those from a full read.
    const CliRun fromImage = cli(
        dryRun + QStringList{QStringLiteral("--changes-from"), file("sent.json")}, line->device());
    EXPECT_EQ(fromImage.status, 0) << fromImage.err.constData();
    EXPECT_TRUE(fromImage.err.isEmpty()) << fromImage.err.constData();
    EXPECT_EQ(fromImage.out, read.out);

    // Nothing was written: the compare finds what it found before.
    const CliRun after = cli(compare, line->device());
    EXPECT_EQ(after.status, 4);
    EXPECT_EQ(after.out, before.out);

    // A unit that does not hold the image: said, and the changes are from what was read.
    const auto other = unit("b.json", json);
    const CliRun otherUnit = cli(
        dryRun + QStringList{QStringLiteral("--changes-from"), file("sent.json")}, other->device());
    EXPECT_EQ(otherUnit.status, 0) << otherUnit.err.constData();
    EXPECT_EQ(otherUnit.err, "quorvel-cli: the unit does not hold " + file("sent.json").toUtf8() +
                                 ": the changes are from what was read\n");
    // The plain dry run on the same unit is the reference. It can come second because the run
    // before it wrote nothing.
    EXPECT_EQ(otherUnit.out, cli(dryRun, other->device()).out);
    // Curve 2 differs here because the unit still has its random table, while the project has
    // curve 2 at 0.00 throughout. On the first unit that table already matched.
    EXPECT_TRUE(otherUnit.out.contains("\ncurve 2, ")) << otherUnit.out.constData();
}

TEST_F(UnitImageCliTest, aDryRunOfTheUnitsOwnProjectSaysNothingChanges)
{
    WriteFile(file("p.tbp"), ProjectFile("8000 30.25"));
    const auto line = unit("a.json", UnitFile(310, 6, 2, true, RandomUnit(5)));
    ASSERT_EQ(cli({QStringLiteral("send"), file("p.tbp")}, line->device()).status, 0);
    const CliRun run =
        cli({QStringLiteral("send"), file("p.tbp"), QStringLiteral("--dry-run")}, line->device());
    EXPECT_EQ(run.status, 0) << run.err.constData();
    // The unit holds six curves and the project two. The random tables of curves 3 to 6 aren't
    // differences, so the answer is still that nothing changes.
    EXPECT_EQ(run.out, "Nothing changes: the unit already holds the project.\n");
}

TEST_F(UnitImageCliTest, aDryRunTakesNoOptionThatWritesOrReadsBack)
{
    WriteFile(file("p.tbp"), "motornr = 310\r\n");
    const QString send = QStringLiteral("send");
    const QString dryRun = QStringLiteral("--dry-run");
    // The third row would be a valid send without --dry-run, so the refusal there is due to that
    // option. The last row shows that compare doesn't take it.
    const QStringList cases[] = {
        {send, file("p.tbp"), dryRun, QStringLiteral("--verify")},
        {send, file("p.tbp"), dryRun, QStringLiteral("--image-out"), file("out.json")},
        {send, file("p.tbp"), dryRun, QStringLiteral("--verify"), QStringLiteral("--image-out"),
         file("out.json")},
        {QStringLiteral("compare"), file("p.tbp"), dryRun},
    };
    // A unit that answers is on the line, so a run that took the options would go through and show
    // a status other than 2.
    const auto line = unit("a.json", UnitFile(310, 6, 2, true, RandomUnit(5)));
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = cli(args, line->device());
        EXPECT_EQ(run.status, 2) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.constData();
    }
    // A refused run must not leave an image file behind, not even an empty one.
    EXPECT_FALSE(QFileInfo::exists(file("out.json")));
}

// A compare that read all a backup of the unit holds names it as the backup
// does; one of fewer curves than the unit holds names nothing.
TEST_F(UnitImageCliTest, aCompareOfEveryCurveNamesWhatTheUnitHolds)
{
    QByteArray six = ProjectFile("8000 30.25");
    // Only the count is raised; the file still describes two curves. That is enough to make the
    // compare go over all six tables of the unit.
    six.replace("curve_count = 2", "curve_count = 6");
    WriteFile(file("six.tbp"), six);
    WriteFile(file("two.tbp"), ProjectFile("8000 30.25"));
    const auto line = unit("a.json", UnitFile(310, 6, 2, true, RandomUnit(5)));
    const CliRun read = cli({QStringLiteral("read"), QStringLiteral("--image"), file("image.json")},
                            line->device());
    ASSERT_EQ(read.status, 0);
    QString error;
    // The result is used without a test because the read was asserted to have succeeded on the
    // line above.
    const QString held = UnitImage::fromJson(ReadFile(file("image.json")), &error)->fingerprint();
    const CliRun all = cli({QStringLiteral("compare"), file("six.tbp")}, line->device());
    EXPECT_EQ(all.status, 4); // the project is not what the unit holds
    EXPECT_TRUE(all.err.contains("the unit holds " + held.toLatin1())) << all.err.constData();
    const CliRun some = cli({QStringLiteral("compare"), file("two.tbp")}, line->device());
    // With two curves the compare reads only part of the unit, and a fingerprint stands for
    // everything it holds, so none may be named.
    EXPECT_FALSE(some.err.contains("the unit holds")) << some.err.constData();
}

// ---------------------------------------------------------------- the programming log

TEST_F(UnitImageCliTest, everyRunThatReachesAUnitIsOneLineOfTheLog)
{
    QDir().mkpath(dir.filePath(QStringLiteral("docs")));
    const QString log = dir.filePath(QStringLiteral("docs/ProgrammingLog.csv"));
    WriteFile(file("p.tbp"), ProjectFile("8000 30.25"));
    const auto line = unit("a.json", UnitFile(310, 6, 2, true, RandomUnit(5)));
    // Register 200 is in curve 1's table, at 550 + 50 × 80 = 4550 rpm. A send of the project
    // writes it, so verifying and comparing both find the difference.
    const auto stuck = unit("b.json", UnitFile(310, 6, 2, true, RandomUnit(5), {{200, 1}}));
    // Read before the first send, so this is the unit's original state, to which the last row
    // restores it. The read itself adds no line to the log: the first row expects the heading and
    // its own line.
    readImage(line->device(), "image.json");
    const QString project = file("p.tbp");
    // The unit pointer doesn't own the line; the two unique_ptrs above do, and they outlive the
    // table.
    struct Case
    {
        QStringList args;
        const SimulatedLine* unit;
        // action to verified (%1 the port, %2 the file, %3 the image's
        // fingerprint, FP the fingerprint of a unit read just before), after the date
        const char* fields;
    };
    // The rows run in this order on units that keep their state. The compare on the first unit
    // matches because of the sends before it, and the restore comes last because it undoes them. A
    // compare that finds differences still counts as done; a send that fails its verification
    // doesn't, and has no fingerprint for afterwards.
    const Case cases[] = {
        {{QStringLiteral("send"), project},
         line.get(),
         "send,done,%1,310,Valmora R\u00e9gate 300,310,Valmora R\u00e9gate 300,FP,,%2,no,642,none"},
        {{QStringLiteral("send"), project, QStringLiteral("--verify")},
         line.get(),
         "send,done,%1,310,Valmora R\u00e9gate 300,310,Valmora R\u00e9gate "
         "300,FP,FP,%2,no,642,all"},
        {{QStringLiteral("send"), project, QStringLiteral("--verify")},
         stuck.get(),
         "send,failed,%1,310,Valmora R\u00e9gate 300,310,Valmora R\u00e9gate 300,FP,,%2,no,642,"
         "none"},
        {{QStringLiteral("compare"), project},
         line.get(),
         "compare,done,%1,310,Valmora R\u00e9gate 300,310,Valmora R\u00e9gate 300,,,%2,no,0,all"},
        {{QStringLiteral("compare"), project},
         stuck.get(),
         "compare,done,%1,310,Valmora R\u00e9gate 300,310,Valmora R\u00e9gate 300,,,%2,no,0,none"},
        {{QStringLiteral("restore"), file("image.json")},
         line.get(),
         "restore,done,%1,310,Valmora R\u00e9gate 300,310,Valmora R\u00e9gate "
         "300,FP,%3,%2,no,1882,all"},
    };
    int lines = 1; // the heading
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        // The status is left aside: it differs between the rows, and what this test checks is the
        // line in the log.
        cli(c.args, c.unit->device());
        const QStringList written =
            QString::fromUtf8(ReadFile(log)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // The number must grow by exactly one per run. It is asserted because the check below
        // takes the last line as the one this run wrote.
        ASSERT_EQ(written.size(), ++lines);
        QString error;
        // The three values are put in by one call to arg(), so a percent sign in a path isn't
        // taken for another place marker.
        const QString fields = QString::fromUtf8(c.fields).arg(
            c.unit->device(), c.args[0] == QLatin1String("restore") ? file("image.json") : project,
            UnitImage::fromJson(ReadFile(file("image.json")), &error)->fingerprint());
        // The fields are escaped first and FP is replaced afterwards. The other way round, the
        // brackets of the pattern would be escaped too and match only themselves.
        const QRegularExpression expected(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\S*,") +
            QRegularExpression::escape(fields).replace(QStringLiteral("FP"),
                                                       QStringLiteral("[0-9a-f]{8}")) +
            QStringLiteral(",\\d+\\.\\d,$"));
        EXPECT_TRUE(expected.match(written.last()).hasMatch()) << written.last().toStdString();
    }
    EXPECT_TRUE(ReadFile(log).startsWith(ProgrammingLogHeading() + "\r\n"));
    // A port that never opened reached no unit: no line.
    const QByteArray before = ReadFile(log);
    // The path names no device, so the open fails with status 3, and the log must be the same byte
    // for byte.
    EXPECT_EQ(cli({QStringLiteral("send"), project}, file("no-such-device")).status, 3);
    EXPECT_EQ(ReadFile(log), before);
}

// ---------------------------------------------------------------- a backup before every write

namespace {

// The command a line of stderr tells, after `lead`, as arguments (the paths
// of these tests hold no blank or quote).
QStringList ToldCommand(const QByteArray& err, const char* lead)
{
    // The first line that holds the lead is used. For "to try again: quorvel-cli send 'x/p.tbp'
    // --port /dev/x" the result is send and x/p.tbp: the lead covers the program's name, and the
    // quotes and the port are dropped.
    for (const QByteArray& line : err.split('\n')) {
        const qsizetype at = line.indexOf(lead);
        if (at < 0)
            continue;
        QString command = QString::fromUtf8(line.mid(at + qsizetype(qstrlen(lead))));
        command.remove(QLatin1Char('\''));
        QStringList args = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype port = args.indexOf(QStringLiteral("--port"));
        if (port >= 0)
            args.remove(port, 2); // the test names the port itself
        return args;
    }
    // No such line gives an empty list. The test reads it with value(0), which is then an empty
    // string and fails the comparison without an index out of range.
    return {};
}

} // namespace

// A send cut by a pulled cable says what it left and how to get back: the
// command that tries again finishes the send, the one that puts the unit
// back leaves it as it was; both are verified, and the history has the
// before-image of every write.
TEST_F(UnitImageCliTest, aCutSendSaysWhatItLeftAndBothWaysBackWork)
{
    QDir().mkpath(dir.filePath(QStringLiteral("docs")));
    WriteFile(file("p.tbp"), ProjectFile("8000 30.25"));
    WriteFile(file("a.json"), UnitFile(310, 6, 2, true, RandomUnit(5)));
    // A read of the unit and the backup read (5 + 1882 each), then 300
    // writes, then the cable is out for a while.
    SimulatedLine line({QStringLiteral("--unit-file"), file("a.json"),
                        QStringLiteral("--silent-after"), QStringLiteral("4074"),
                        QStringLiteral("--silent-for"), QStringLiteral("1500")});
    // This read is counted in the silence: 2 × (5 + 1882) + 300 = 4074 commands. A further run on
    // this line before the send, or a change in what a read asks, would move the point where the
    // send is cut.
    readImage(line.device(), "as-it-was.json");
    QString error;
    const QString asItWas =
        UnitImage::fromJson(ReadFile(file("as-it-was.json")), &error)->fingerprint();

    // The short reply time-out is there so that the send gives up while the unit is still silent;
    // the silence lasts 1500 ms.
    const CliRun cut = cli({QStringLiteral("send"), file("p.tbp"), QStringLiteral("--verify"),
                            QStringLiteral("--reply-timeout"), QStringLiteral("300")},
                           line.device());
    EXPECT_EQ(cut.status, 3);
    EXPECT_TRUE(cut.err.contains("The unit is partly written: ")) << cut.err.constData();
    const QStringList putBack = ToldCommand(cut.err, "to put it back as it was: quorvel-cli ");
    const QStringList again = ToldCommand(cut.err, "to try again: quorvel-cli ");
    ASSERT_EQ(putBack.value(0), QStringLiteral("restore")) << cut.err.constData();
    ASSERT_EQ(again.value(0), QStringLiteral("send")) << cut.err.constData();
    // The retry starts from the backup of the cut send and not from nothing, which is why the run
    // below reports the changes only.
    EXPECT_TRUE(again.contains(QStringLiteral("--changes-from")));
    // The before-image is what a read of the unit gave.
    const auto before = UnitImage::fromJson(ReadFile(putBack.value(1)), &error);
    ASSERT_TRUE(before) << error.toStdString();
    EXPECT_EQ(before->fingerprint(), asItWas);

    // 100 ms longer than the silence, so that the unit answers again before the retry starts.
    QThread::msleep(1600); // the cable is back
    const CliRun finished = cli(again, line.device());
    EXPECT_EQ(finished.status, 0) << finished.err.constData();
    EXPECT_TRUE(finished.out.contains("registers written (the changes)"))
        << finished.out.constData();
    EXPECT_EQ(cli({QStringLiteral("compare"), file("p.tbp")}, line.device()).status, 0);

    // Run after the retry has finished the send, so the restore has to undo the whole project and
    // not just the 300 writes of the cut one.
    const CliRun restored = cli(putBack, line.device());
    EXPECT_EQ(restored.status, 0) << restored.err.constData();
    readImage(line.device(), "now.json");
    EXPECT_EQ(UnitImage::fromJson(ReadFile(file("now.json")), &error)->fingerprint(), asItWas);

    // Each write kept its before-image in the unit's history: the cut send,
    // the one that finished it, the restore.
    const UnitHistory history(dir.filePath(QStringLiteral("docs/Units")));
    // All three writes went to the same unit, so they must share one folder; a second one would
    // mean that the unit wasn't recognised again.
    ASSERT_EQ(history.units().size(), 1);
    const auto entries =
        UnitHistory::Entries(dir.filePath(QStringLiteral("docs/Units/")) + history.units()[0]);
    // The entries come oldest first, in the order of the runs. The size is asserted because the
    // lines below index into them.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].run.outcome, ProgrammingLogEntry::Outcome::PartlyWritten);
    EXPECT_EQ(entries[1].run.outcome, ProgrammingLogEntry::Outcome::Done);
    EXPECT_TRUE(entries[1].hasAfter);
    EXPECT_EQ(entries[2].run.action, QStringLiteral("restore"));
    EXPECT_EQ(entries[2].run.outcome, ProgrammingLogEntry::Outcome::Done);

    // The tool lists them, from the folder or for the unit on the port.
    const CliRun listed =
        RunCli({QStringLiteral("history"), dir.filePath(QStringLiteral("docs/Units"))},
               dir.filePath(QStringLiteral("settings")));
    EXPECT_EQ(listed.status, 0) << listed.err.constData();
    const QStringList lines =
        QString::fromUtf8(listed.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << listed.out.constData();
    const QString outcomes[] = {QStringLiteral("send\tpartly written\t"),
                                QStringLiteral("send\tdone\t"), QStringLiteral("restore\tdone\t")};
    // The tool's list must have the same order as the entries, with the unit's folder name as the
    // first field of a line.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lines[i].startsWith(history.units()[0] + QLatin1Char('\t')))
            << lines[i].toStdString();
        EXPECT_TRUE(lines[i].contains(outcomes[i])) << lines[i].toStdString();
    }
    // The first entry is the cut send, so the fingerprint on its line is that of the unit before
    // anything was written.
    EXPECT_TRUE(lines[0].contains(QLatin1Char('\t') + asItWas + QLatin1Char('\t')));
    const CliRun forPort = cli({QStringLiteral("history")}, line.device());
    EXPECT_EQ(forPort.status, 0) << forPort.err.constData();
    // The folder holds a single unit, the one on this port, so the list for the port and the list
    // for the folder must be the same text.
    EXPECT_EQ(forPort.out, listed.out);
}
