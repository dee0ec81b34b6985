/*
 * Runs quorvel-cli on project files and checks its exit status, its two output streams and the
 * files it leaves behind. Each test gets a fresh temporary directory, which the fixture fills with
 * an installation, its settings and the project p.tbp; a test then adds its own inputs and starts
 * the tool through the fixture's cli(). One test starts the process itself because it needs
 * standard output sent to a device. Status 0 stands for success, 2 for a refusal and 4 for a diff
 * that found differences. Many expected numbers are worked out from the curve points in p.tbp, so
 * changing that project means recalculating them.
 */
#include "CliRunner.h"
#include "PdfText.h"
#include "TestSupport.h"
#include "TestSystem.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// An installation of the demo program folder with documents and settings of
// the test's own, so nothing the tests do touches the build's demo.
class ProjectCliTest : public ::testing::Test
{
protected:
    // Runs before every test. The project has curve 1 rising from 5 to 30.25 at 8000 rpm and
    // falling to 28 at 16000, with a limiter of 12000, and curve 2 flat at zero without a limiter.
    // These shapes let a test tell at once which of the two curves it was given.
    void SetUp() override
    {
        writeSettings(0);
        WriteFile(
            dir.filePath(QStringLiteral("p.tbp")),
            "motornr = 310\r\ncurve_count = 2\r\nvalve_control = 1\r\ngearing = 0\r\n"
            "gear_time = 0\r\nspark = 0\r\nv1 = 3000\r\nv2 = 4000\r\nv3 = 0\r\nv4 = 0\r\n\r\n"
            "active = curve1\r\ncount = 3 12000\r\n0 5.00\r\n8000 30.25\r\n16000 28.00\r\n\r\n"
            "active = curve2\r\ncount = 2 none\r\n0 0.00\r\n16000 0.00\r\n\r\n");
    }
    // Can be called again within a test to change the language. Project files already written to
    // the directory must survive that call, since tests go on to read p.tbp and held.tbp after it.
    void writeSettings(int language) { WriteTestInstallation(dir.path(), QString(), language); }
    // Ends in a slash, so a file name can be appended directly.
    QString docs() const { return dir.filePath(QStringLiteral("docs")) + QLatin1Char('/'); }
    // Points the tool at the settings inside the temporary directory. A test that starts the tool
    // without this helper has to pass the same directory itself.
    CliRun cli(const QStringList& args)
    {
        return RunCli(args, dir.filePath(QStringLiteral("settings")));
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Removed with everything in it when the fixture object is destroyed. GoogleTest builds a new
    // fixture for each test, so no test sees another's files.
    QTemporaryDir dir;
};

} // namespace

// Compares the whole output, so a changed tab or blank line fails too. The tooth angle, the 2400
// rpm and the correction curve's name stand nowhere in p.tbp: they depend on data outside the
// project file. The expected text goes through toUtf8() because the degree sign takes two bytes in
// the output.
TEST_F(ProjectCliTest, infoPrintsProjectInfoAndTheCurvesInUse)
{
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("info"), file("p.tbp")});
    ASSERT_EQ(run.status, 0) << run.err.constData();
    EXPECT_EQ(
        run.out,
        QStringLiteral(
            "# Curves2\t\tDorod Ora Enabled\n\nTooth:  42.50\u00b0\t\tStart Digital 2400 RPM\n"
            "Offset Value: 0.00\u00b0\tLimiter: Return To 0\u00b0\n"
            "Correction Curve:\tflat-rise.cor\nAccurate Program\tShift Delay Disabled\n\n"
            "curve 1 limiter 12000\n0 5.00\n8000 30.25\n16000 28.00\n\n"
            "curve 2 limiter none\n0 0.00\n16000 0.00\n\n")
            .toUtf8());
    EXPECT_TRUE(run.err.isEmpty());
}

// Changes the language after SetUp has written the installation with language 0. The first line
// must be translated, while the limiter line of curve 2 must read as it does in English.
TEST_F(ProjectCliTest, infoSpeaksTheUsersLanguage)
{
    writeSettings(2);
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("info"), file("p.tbp")});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(
        run.out.startsWith(QStringLiteral("# Curves: 2\t\tDorod Ora Erm\u00f6glicht\n").toUtf8()));
    EXPECT_TRUE(run.out.contains("curve 2 limiter none\n")); // a saved label stays as written
}

// What opening a file left out or held is told in English, whatever the
// user's language: scripts read these lines.
TEST_F(ProjectCliTest, whatAFileLeftOutOrHeldIsToldInEnglishInAnyLanguage)
{
    // Holds four defects at once: a curve 9 that does not exist, a count of 3 with only two
    // points, a gear_time above 1000 and a point above 16000 rpm. The first two must come out
    // together in one message and the last two in a second one.
    WriteFile(file("held.tbp"),
              "motornr = 310\r\ncurve_count = 1\r\ngearing = 1\r\ngear_time = 99999\r\n"
              "spark = 0\r\nactive = curve9\r\nactive = curve1\r\ncount = 3 none\r\n"
              "0 5\r\n20000 5\r\n");
    // The tool prints the path with the platform's own separators, so the expected text has to use
    // them as well.
    const QByteArray path = QDir::toNativeSeparators(file("held.tbp")).toUtf8();
    const QByteArray english =
        "quorvel-cli: " + path +
        " was not read completely: there is no curve 9; curve 1 says 3 points and has 2.\n"
        "quorvel-cli: " +
        path +
        ": values outside their ranges were changed: gear_time 99999 -> 1000; curve 1 point "
        "20000 -> 16000.\n";
    for (int language : {0, 2, 3}) {
        SCOPED_TRACE(language);
        writeSettings(language);
        const CliRun run =
            cli({QStringLiteral("project"), QStringLiteral("info"), file("held.tbp")});
        // A file that was repaired or read in part still counts as read: the notes go to standard
        // error and the status stays 0.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, english);
    }
}

// Rows are 50 rpm apart and follow one header row, so the row of a speed is rpm / 50 + 1: 4000 is
// at 81, 8000 at 161 and 16000 at 321. At 4000 rpm curve 1 is halfway from 5 to 30.25, which gives
// 17.625; the export keeps all three decimals, where the grid shows two.
TEST_F(ProjectCliTest, exportWritesEveryFiftyRpmOfTheCurvesInUse)
{
    const QString out = file("out.csv");
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("export"), file("p.tbp"),
                            QStringLiteral("--csv"), out});
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QList<QByteArray> rows = ReadFile(out).split('\n');
    // An assertion that ends the test, because the fixed indexes below would run past the end of a
    // shorter list.
    ASSERT_EQ(rows.size(), 1 + 321 + 1); // header, 0..16000, final line feed
    EXPECT_EQ(rows[0], "rpm,curve1,curve2");
    EXPECT_EQ(rows[1], "0,5,0");
    EXPECT_EQ(rows[81], "4000,17.625,0");
    EXPECT_EQ(rows[161], "8000,30.25,0");
    EXPECT_EQ(rows[321], "16000,28,0");
}

// Covers an unknown motor number, a missing file, missing arguments and an output folder that does
// not exist. All of them must end with status 2 and exactly one line on standard error, counted by
// its line feed.
TEST_F(ProjectCliTest, unreadableOrUnsupportedProjectsExitTwo)
{
    WriteFile(file("foreign.tbp"), "motornr = 999\r\ncurve_count = 2\r\n");
    const QStringList cases[] = {
        {QStringLiteral("project"), QStringLiteral("info"), file("foreign.tbp")},
        {QStringLiteral("project"), QStringLiteral("info"), file("missing.tbp")},
        {QStringLiteral("project"), QStringLiteral("info")},
        {QStringLiteral("project"), QStringLiteral("export"), file("p.tbp")},
        {QStringLiteral("project"), QStringLiteral("export"), file("foreign.tbp"),
         QStringLiteral("--csv"), file("o.csv")},
        {QStringLiteral("project"), QStringLiteral("export"), file("p.tbp"),
         QStringLiteral("--csv"), file("no/dir/o.csv")},
    };
    for (const QStringList& args : cases) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
    // The refused export of foreign.tbp named this file; a refusal must not leave an output
    // behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(file("o.csv")));
}

TEST_F(ProjectCliTest, neverWritesTheStandardOptionsOrTheUsersSettings)
{
    // Taken away first, so that finding the file after the run would prove that the tool had
    // written it.
    QFile::remove(dir.filePath(QStringLiteral("settings/user/quorvel.conf")));
    ASSERT_EQ(cli({QStringLiteral("project"), QStringLiteral("info"), file("p.tbp")}).status, 0);
    EXPECT_FALSE(QFile::exists(docs() + QStringLiteral("Quorvel.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("settings/user/quorvel.conf"))));
}

// Without the machine settings the tool must stop with a message, even though p.tbp itself is
// readable.
TEST_F(ProjectCliTest, anIncompleteInstallationExitsTwo)
{
    QFile::remove(dir.filePath(QStringLiteral("settings/machine/quorvel.conf")));
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("info"), file("p.tbp")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith("quorvel-cli: Test's Register Keys not found!"));
}

// The grid has a header and 20 rows of 50 rpm steps under 16 columns of 1000 rpm, and a cell
// belongs to the sum of its row and column. Values are cut to two decimals, not rounded: at 500
// rpm curve 1 gives 5 + 25.25 * 500 / 8000 = 6.578, shown as 6.57. The limiter of 12000 does not
// end the curve, so the columns up to 15000 are filled too.
TEST_F(ProjectCliTest, gridPrintsTheDialogsCellsOfTheChosenCurve)
{
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("grid"), file("p.tbp")});
    ASSERT_EQ(run.status, 0) << run.err.constData();
    EXPECT_TRUE(run.err.isEmpty());
    const QList<QByteArray> lines = run.out.split('\n');
    // The text ends in a line feed, so splitting it yields one empty piece after the 21 lines.
    ASSERT_EQ(lines.size(), 21 + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    // 16 tabs separate 17 cells: the row's label and its 16 values.
    for (const QByteArray& line : lines.mid(0, 21))
        EXPECT_EQ(line.count('\t'), 16) << line.constData();
    EXPECT_EQ(lines[0], "RPM\t0\t1000\t2000\t3000\t4000\t5000\t6000\t7000\t8000\t9000\t10000\t"
                        "11000\t12000\t13000\t14000\t15000");
    // Curve 1, the active one: 5° at 0 rpm, 30.25° at 8000, 28° at 16000.
    EXPECT_EQ(lines[1], "0\t5.00\t8.15\t11.31\t14.46\t17.62\t20.78\t23.93\t27.09\t30.25\t29.96\t"
                        "29.68\t29.40\t29.12\t28.84\t28.56\t28.28");
    EXPECT_TRUE(lines[11].startsWith("500\t6.57\t")) << lines[11].constData();

    // Here the option stands before the file, so both orders of the arguments are covered. Row 20
    // is the last one, 950 rpm. Curve 2 is zero throughout, so a 5.00 anywhere would mean that
    // curve 1 was printed.
    const CliRun second = cli({QStringLiteral("project"), QStringLiteral("grid"),
                               QStringLiteral("--curve"), QStringLiteral("2"), file("p.tbp")});
    ASSERT_EQ(second.status, 0) << second.err.constData();
    EXPECT_TRUE(second.out.split('\n')[20].startsWith("950\t0.00\t0.00\t"));
    EXPECT_FALSE(second.out.contains("5.00"));
}

// Tries the numbers just outside 1 to 6, a negative one, a fraction, a word and an empty argument.
// The grid must not be printed for a fallback curve instead, hence the check that standard output
// is empty.
TEST_F(ProjectCliTest, gridRefusesAnyCurveButOneToSix)
{
    for (const char* n : {"0", "7", "-1", "1.5", "x", ""}) {
        const CliRun run = cli({QStringLiteral("project"), QStringLiteral("grid"), file("p.tbp"),
                                QStringLiteral("--curve"), QString::fromLatin1(n)});
        EXPECT_EQ(run.status, 2) << n;
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty()) << n;
    }
}

// A sheet's text is drawn in a font the PDF carries: without one (a
// headless platform that finds no font) every letter is a filled box, and
// the print still reports success.
TEST_F(ProjectCliTest, aPrintedSheetCarriesTheFontOfItsText)
{
    for (const char* sheet : {"project", "curve"}) {
        SCOPED_TRACE(sheet);
        const QString out = file("sheet.pdf");
        const CliRun run = cli({QStringLiteral("project"), QStringLiteral("print"), file("p.tbp"),
                                QStringLiteral("--pdf"), out, QStringLiteral("--sheet"),
                                QString::fromLatin1(sheet)});
        ASSERT_EQ(run.status, 0) << run.err.constData();
        // FontFile2 is the PDF key under which an embedded TrueType font is stored. The raw bytes
        // are searched, so this check needs no PDF reader and also runs where the text test below
        // is skipped.
        EXPECT_TRUE(ReadFile(out).contains("/FontFile2"));
    }
}

// Reads the text back out of the PDF, which works only if the sheet was written as text and not as
// a picture. It is skipped where no reader is available.
TEST_F(ProjectCliTest, printWritesEitherSheetAsAPdfWithRealText)
{
    if (!PdfReaderAvailable())
        GTEST_SKIP() << kNoPdfReader;
    struct Case
    {
        // Options added after the common arguments; empty in the first case, which shows that the
        // project sheet is the default.
        QStringList extra;
        const char* start;
        // A phrase expected somewhere in the text, with spaces around it so that it matches whole
        // words.
        const char* also;
    };
    const Case cases[] = {
        {{}, "Motor brand: ", " Tooth: 42.50 Number of curves: 2 "},
        {{QStringLiteral("--sheet"), QStringLiteral("project")},
         "Motor brand: ",
         " Dorod Ora active V1 on: 3000 V1 off: 4000 "},
        {{QStringLiteral("--sheet"), QStringLiteral("curve")},
         "filename: p.tbp Tooth: 42.50 Active curve: 1 ",
         " Curve 1 (limiter: 12000) "},
    };
    for (const Case& c : cases) {
        const QString out = file("sheet.pdf");
        // Removes the sheet of the previous case, so that its text cannot be taken for the result
        // of this one.
        QFile::remove(out);
        const CliRun run = cli(QStringList{QStringLiteral("project"), QStringLiteral("print"),
                                           file("p.tbp"), QStringLiteral("--pdf"), out} +
                               c.extra);
        ASSERT_EQ(run.status, 0) << run.err.constData();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
        // The added space lets a phrase that ends in a space match even when it is the last thing
        // on the sheet.
        const QString text = PdfText(out) + QLatin1Char(' ');
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.start))) << text.left(120).toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.also))) << c.also;
    }
}

// The cases cover missing arguments, an unknown sheet, an option without its value, an unknown
// option, unreadable projects and a folder that does not exist. Several of them name a valid
// output path, so the final check shows that bad usage is found before the PDF is created.
TEST_F(ProjectCliTest, printRefusesBadUsageAndFilesWithStatusTwo)
{
    WriteFile(file("foreign.tbp"), "motornr = 999\r\ncurve_count = 2\r\n");
    const QString out = file("o.pdf");
    const QString p = file("p.tbp");
    const QString pdf = QStringLiteral("--pdf");
    const QStringList cases[] = {
        {p},
        {p, pdf},
        {p, pdf, out, QStringLiteral("--sheet"), QStringLiteral("page")},
        {p, pdf, out, QStringLiteral("--sheet")},
        {p, pdf, out, QStringLiteral("--bogus"), QStringLiteral("1")},
        {file("foreign.tbp"), pdf, out},
        {file("missing.tbp"), pdf, out},
        {p, pdf, file("no/dir/o.pdf")},
    };
    for (const QStringList& args : cases) {
        const CliRun run =
            cli(QStringList{QStringLiteral("project"), QStringLiteral("print")} + args);
        EXPECT_EQ(run.status, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(ProjectCliTest, anOutputThatIsNoRegularFileIsRefusedBeforeTheWork)
{
    // A pipe stands for any device: writing must never replace one by a file.
    const QString fifo = file("pipe");
    // Nothing in this test reads from the pipe. Opening it just for writing could therefore wait
    // without end, which is why the tool has to refuse it by its kind and not by trying to write.
    if (!MakeNamedPipe(fifo))
        GTEST_SKIP() << kNoNamedPipes;
    const QList<QStringList> commands = {
        {QStringLiteral("project"), QStringLiteral("export"), file("p.tbp"),
         QStringLiteral("--csv"), fifo},
        {QStringLiteral("project"), QStringLiteral("print"), file("p.tbp"), QStringLiteral("--pdf"),
         fifo},
        {QStringLiteral("catalogue"), QStringLiteral("unscramble"),
         QStringLiteral(QUORVEL_DEMO_ROOT "/program/Quorvel.eHmd"), fifo},
    };
    for (const QStringList& args : commands) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains("is not a regular file")) << run.err.constData();
        // Saving through a temporary file that is then renamed would put a regular file in the
        // pipe's place; isFile() would then be true.
        EXPECT_FALSE(QFileInfo(fifo).isFile()) << args.join(QLatin1Char(' ')).toStdString();
    }
}

// A device that never ends or a file larger than any of its kind is refused
// in one line before it fills the memory.
TEST_F(ProjectCliTest, everyInputFileIsRefusedPastItsBoundOrWhenNoRegularFile)
{
    WriteFile(file("unit.json"), "{}");
    // 2 MB, twice the limit named in the expected message. The content is a plain run of digits,
    // so the size is what the refusal must name.
    WriteFile(file("large.csv"), QByteArray(2 * 1024 * 1024, '1'));
    const QString zero = EndlessDevice();
    const QByteArray cannotRead = "cannot read " + zero.toUtf8();
    // The arguments that choose the simulated port and its unit file, shared by the cases whose
    // endless input is some other file. The case that tests the unit file itself has to spell them
    // out.
    const QStringList sim = {QStringLiteral("--port"), QStringLiteral("sim"),
                             QStringLiteral("--unit-file"), file("unit.json")};
    // Ends with --csv on purpose: each case appends the path of the points file as its value.
    const QStringList setPoints = {
        QStringLiteral("project"), QStringLiteral("set-points"), file("p.tbp"),
        QStringLiteral("--curve"), QStringLiteral("1"),          QStringLiteral("--save"),
        file("out.tbp"),           QStringLiteral("--csv")};
    const struct
    {
        QStringList args;
        QByteArray error;
    } cases[] = {
        {setPoints + QStringList{zero}, cannotRead + ": " + EndlessDeviceRefusal().toUtf8()},
        {setPoints + QStringList{file("large.csv")},
         "large.csv: it is larger than 1 MB, more than a file of its kind can hold"},
        {QStringList{QStringLiteral("restore"), zero} + sim, cannotRead},
        {QStringList{QStringLiteral("send"), file("p.tbp"), QStringLiteral("--changes-from"),
                     zero} +
             sim,
         cannotRead},
        {QStringList{QStringLiteral("send"), file("p.tbp"), QStringLiteral("--port"),
                     QStringLiteral("sim"), QStringLiteral("--unit-file"), zero},
         cannotRead},
        {QStringList{QStringLiteral("catalogue"), QStringLiteral("list"), zero}, cannotRead},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        // Looks for a part of the message only, since the cases expect different amounts of detail
        // after the path.
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
    EXPECT_FALSE(QFileInfo::exists(file("out.tbp")));
}

TEST_F(ProjectCliTest, aDashWritesTheOneOutputFileToStandardOutput)
{
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("export"), file("p.tbp"),
                            QStringLiteral("--csv"), QStringLiteral("-")});
    ASSERT_EQ(run.status, 0) << run.err.constData();
    EXPECT_TRUE(run.out.startsWith("rpm,curve1,curve2\n0,5,0\n")) << run.out.left(40).constData();
    // A tool that took the dash for a file name would leave a file called "-" in its working
    // directory.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("-"))));
}

// A file written to standard output is the file, byte for byte, wherever
// text output changes its line ends: a PDF or a catalogue with one byte
// changed is broken. (A sheet's PDF holds the time it was made: of it, the
// size is compared.)
TEST_F(ProjectCliTest, aFileOnStandardOutputHasTheBytesOfTheFile)
{
    struct Case
    {
        QStringList args; // the output's place left out, at the end
        // Set for the PDF, whose bytes differ from run to run.
        bool onlySize;
    };
    const QString catalogue = QStringLiteral(QUORVEL_DEMO_ROOT "/program/Quorvel.eHmd");
    const QString plain = QStringLiteral(QUORVEL_DEMO_SOURCE "/catalogue.txt");
    const Case cases[] = {
        {{QStringLiteral("project"), QStringLiteral("export"), file("p.tbp"),
          QStringLiteral("--csv")},
         false},
        {{QStringLiteral("project"), QStringLiteral("print"), file("p.tbp"),
          QStringLiteral("--pdf")},
         true},
        {{QStringLiteral("catalogue"), QStringLiteral("unscramble"), catalogue}, false},
        {{QStringLiteral("catalogue"), QStringLiteral("scramble"), plain}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const QString out = file("out");
        QFile::remove(out);
        // The same command runs twice, first with a file name as its last argument and then with a
        // dash, so the file serves as the reference for the stream.
        const CliRun toFile = cli(c.args + QStringList{out});
        ASSERT_EQ(toFile.status, 0) << toFile.err.constData();
        const CliRun toStandardOutput = cli(c.args + QStringList{QStringLiteral("-")});
        ASSERT_EQ(toStandardOutput.status, 0) << toStandardOutput.err.constData();
        const QByteArray written = ReadFile(out);
        // Two empty results would count as equal, so the reference must hold something first.
        ASSERT_FALSE(written.isEmpty());
        // Uses bytesOut, the raw bytes, where other tests read the output as text through out.
        if (c.onlySize)
            EXPECT_EQ(toStandardOutput.bytesOut.size(), written.size());
        else
            EXPECT_EQ(toStandardOutput.bytesOut, written);
    }
}

// Starts the process directly, because its standard output has to go to a device and not back to
// the test. Writes to /dev/full fail as if the disk had no space left. A short text may stay in a
// buffer until the program ends, so the tool must also notice a failure that shows only when the
// buffer is flushed.
TEST_F(ProjectCliTest, aStandardOutputThatCannotTakeTheTextEndsWithAFailure)
{
    // A full disk: what a script reads must not vanish with status 0.
    const QList<QStringList> commands = {
        {QStringLiteral("project"), QStringLiteral("info"), file("p.tbp")},
        {QStringLiteral("catalogue"), QStringLiteral("list"),
         QStringLiteral(QUORVEL_DEMO_ROOT "/program/Quorvel.eHmd")},
    };
    for (const QStringList& args : commands) {
        QProcess process;
        // setProcessEnvironment() replaces the whole environment, so the system's variables are
        // copied before the settings directory is added.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"),
                           dir.filePath(QStringLiteral("settings")));
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(QUORVEL_CLI), args);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_NE(process.exitCode(), 0) << args.join(QLatin1Char(' ')).toStdString();
        const QByteArray err = process.readAllStandardError();
        EXPECT_TRUE(err.contains("standard output could not be written")) << err.constData();
        EXPECT_EQ(err.count('\n'), 1) << err.constData();
    }
}

// The input has a header line, semicolons, a decimal comma and CRLF line ends, all of which must
// be accepted: 18,25 is saved as 18.25. Curve 2 gets its three points in place of the old two and
// keeps its limiter "none", while curve 1 stays as it was.
TEST_F(ProjectCliTest, setPointsGivesTheCurveExactlyThePointsOfTheText)
{
    WriteFile(file("in.csv"), "rpm;advance\r\n0;4\r\n7000;18,25\r\n16000;20\r\n");
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("set-points"), file("p.tbp"),
                            QStringLiteral("--curve"), QStringLiteral("2"), QStringLiteral("--csv"),
                            file("in.csv"), QStringLiteral("--save"), file("out.tbp")});
    ASSERT_EQ(run.status, 0) << run.err.constData();
    EXPECT_TRUE(run.out.isEmpty());
    const QByteArray saved = ReadFile(file("out.tbp"));
    EXPECT_TRUE(saved.contains("active = curve1\r\ncount = 3 12000\r\n0 5.00\r\n8000 30.25\r\n"));
    EXPECT_TRUE(saved.contains(
        "active = curve2\r\ncount = 3 none\r\n0 4.00\r\n7000 18.25\r\n16000 20.00\r\n"));

    // Comparing a file with itself gives the other result of diff: no output and status 0.
    const CliRun same = cli({QStringLiteral("diff"), file("out.tbp"), file("out.tbp")});
    EXPECT_EQ(same.status, 0);
    EXPECT_TRUE(same.out.isEmpty());
}

TEST_F(ProjectCliTest, setPointsRefusesWhatCannotBeReadWithItsLineAndWritesNothing)
{
    struct Case
    {
        QByteArray text;
        const char* message;
    };
    QByteArray many;
    // Runs to 500 inclusive and so writes 501 points. Their rpm rises from 0 to 5000, within the
    // range, so the number of points is the only rule broken.
    for (int i = 0; i <= 500; ++i)
        many += QByteArray::number(i * 10) + ",1\n";
    const Case cases[] = {
        {"0 1\n7000 2\n6000 3\n", "line 3: the rpm must rise from point to point"},
        {"0 1\n16001 2\n", "line 2: the rpm must lie within 0 to 16000"},
        {"0 1\n\n7000 -90.5\n", "line 3: the advance must lie within -90 to 90\u00b0"},
        {"rpm advance\n0 1\n7000 1O\n", "line 3: a value is not a number"},
        {many, "line 501: a curve holds at most 500 points"},
    };
    for (const Case& c : cases) {
        WriteFile(file("in.csv"), c.text);
        const CliRun run =
            cli({QStringLiteral("project"), QStringLiteral("set-points"), file("p.tbp"),
                 QStringLiteral("--curve"), QStringLiteral("1"), QStringLiteral("--csv"),
                 file("in.csv"), QStringLiteral("--save"), file("out.tbp")});
        EXPECT_EQ(run.status, 2) << c.message;
        // The whole of standard error must match, so a second message would fail. Both values go
        // into one arg() call, which fills them in together; a "%" sequence in the path is then
        // not taken for a placeholder.
        EXPECT_EQ(QString::fromUtf8(run.err),
                  QStringLiteral("quorvel-cli: %1: %2\n")
                      .arg(file("in.csv"), QString::fromUtf8(c.message)));
        EXPECT_FALSE(QFileInfo::exists(file("out.tbp"))) << c.message;
    }
    // A curve the project does not use would not be saved: refused too.
    WriteFile(file("in.csv"), "0 1\n16000 2\n");
    // 3 is a valid curve number for the grid, but p.tbp has a curve_count of 2. The points file is
    // a good one here, so the refusal can come only from the curve number.
    for (const char* curve : {"3", "0", "x"}) {
        const CliRun run =
            cli({QStringLiteral("project"), QStringLiteral("set-points"), file("p.tbp"),
                 QStringLiteral("--curve"), QLatin1String(curve), QStringLiteral("--csv"),
                 file("in.csv"), QStringLiteral("--save"), file("out.tbp")});
        EXPECT_EQ(run.status, 2) << curve;
        EXPECT_FALSE(QFileInfo::exists(file("out.tbp"))) << curve;
    }
}

// b.tbp differs from p.tbp in four places, and each must give one line, settings before curves. A
// point present in both files is shown as old -> new, as with 8000 rpm; the point at 7000 rpm
// exists in b.tbp alone and is reported with that file's path.
TEST_F(ProjectCliTest, diffPrintsEachDifferenceAndExitsFour)
{
    WriteFile(file("b.tbp"),
              "motornr = 310\r\ncurve_count = 2\r\nvalve_control = 1\r\ngearing = 1\r\n"
              "gear_time = 40\r\nspark = 0\r\nv1 = 3000\r\nv2 = 4000\r\nv3 = 0\r\nv4 = 0\r\n\r\n"
              "active = curve1\r\ncount = 3 12000\r\n0 5.00\r\n8000 31.00\r\n16000 28.00\r\n\r\n"
              "active = curve2\r\ncount = 3 none\r\n0 0.00\r\n7000 18.25\r\n16000 0.00\r\n\r\n");
    const CliRun run = cli({QStringLiteral("diff"), file("p.tbp"), file("b.tbp")});
    EXPECT_EQ(run.status, 4) << run.err.constData();
    EXPECT_EQ(QString::fromUtf8(run.out),
              QStringLiteral("shift delay: 0 -> 1\nshift delay time: 0 -> 40\n"
                             "curve 1: 8000 rpm: 30.25 -> 31.00\n"
                             "curve 2: 7000 rpm: 18.25 only in %1\n")
                  .arg(file("b.tbp")));

    // A comparison that could not be made must end with 2 and not 4, so that a script can tell it
    // from files that differ.
    for (const QStringList& bad :
         {QStringList{QStringLiteral("diff"), file("p.tbp")},
          QStringList{QStringLiteral("diff"), file("p.tbp"), file("missing.tbp")}}) {
        const CliRun refused = cli(bad);
        EXPECT_EQ(refused.status, 2);
        EXPECT_TRUE(refused.out.isEmpty());
    }
}
