/*
 * Checks how the standard options travel from one run of the program to the next. A test changes
 * the project or the port through the editor, has the options written by the exit call or by the
 * confirmed request, and compares the file's bytes. It then starts a new editor on the same
 * installation and looks at the project, the menu marks and the messages that the start left in
 * the sink. The order matters: the options must be written before the restart, and the sink is
 * cleared first where an earlier message would spoil a check for silence.
 */
#include "DocumentSetUp.h"
#include "EditorFixture.h"

#include <QDir>
#include <QFile>

namespace {

class StandardOptionsTest : public EditorFixture
{
protected:
    QByteArray optionsFile() const { return ReadFile(installation.standardOptionsFile()); }
    // The next run of the program: a new editor that starts from the file.
    void restart()
    {
        // The old editor is replaced here, so a reference to its project taken before a restart
        // must not be used afterwards. Tests that keep such a reference take it after this call.
        makeEditor();
        editor->files().newProject();
    }
};

} // namespace

TEST_F(StandardOptionsTest, theFirstRunRemembersThePortAndTheNextStartUsesIt)
{
    editor->files().newProject();
    editor->state().selectPort(2);
    ASSERT_TRUE(editor->files().writeOptionsOnExit());
    // The bytes are compared whole because the layout counts: lines are parted by CR LF and the
    // last one has no line end. The language line is there after an exit write, while the file
    // that setAsStandardOptions() writes in a later test ends at the spark line.
    EXPECT_EQ(optionsFile(),
              QByteArray("motornr = 0\r\ncurve_count = 0\r\nvalve_control = 0\r\ncomm_port = 2\r\n"
                         "gearing = 0\r\nspark = 0\r\nlanguage = 0"));
    restart();
    EXPECT_EQ(editor->state().portChoice(), 2);
    // The marks count from 0 and the port choice from 1, so port 2 is mark 1.
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).comPort[1]);
    EXPECT_EQ(editor->project().motornr, 0);
    EXPECT_EQ(editor->project().engine_name, QStringLiteral(" none"));
    EXPECT_EQ(editor->state().fileName(), QStringLiteral("Untitled"));
    EXPECT_EQ(editor->state().caption(), QStringLiteral("Quorvel 1.0 - Untitled.tbp"));
}

TEST_F(StandardOptionsTest, aSerialDeviceOfThePortsMenuIsChosenAgainWhenPresent)
{
    const QString device = dir.filePath(QStringLiteral("ttyUSB0")); // a path that exists
    // An empty plain file is enough for the device to count as present at the next start; it need
    // not be a real serial port.
    WriteFile(device, QByteArray());
    editor->files().newProject();
    editor->state().selectPort(kPortDevice, device);
    ASSERT_TRUE(editor->files().writeOptionsOnExit());
    // A device chosen by path takes two lines: the number 30 for the kPortDevice choice, then the
    // path itself. The line end after the path is part of the check, so a longer path would not
    // pass.
    EXPECT_TRUE(
        optionsFile().contains("comm_port = 30\r\ncomm_device = " + device.toLatin1() + "\r\n"));
    restart();
    EXPECT_EQ(editor->state().portChoice(), kPortDevice);
    EXPECT_EQ(editor->state().portDevice(), device);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();

    // Gone by the next start: no port, said once.
    QFile::remove(device);
    restart();
    EXPECT_EQ(editor->state().portChoice(), kPortNone);
    ASSERT_EQ(sink.texts().size(), 1);
    EXPECT_TRUE(sink.texts()[0].contains(device)) << sink.texts()[0].toStdString();
    // Once the start has fallen back to no port, the exit write stores that fallback in place of
    // the lost device. This is why the following start has nothing left to report.
    ASSERT_TRUE(editor->files().writeOptionsOnExit());
    sink.messages.clear();
    restart();
    EXPECT_TRUE(sink.texts().isEmpty());
}

TEST_F(StandardOptionsTest, engineAndCurveCountChangeOnlyOnRequest)
{
    editor->files().newProject();
    editor->run(EngineCommands::byNumber(editor->engineSource(), 150));
    editor->run(OptionCommands::setCurveCount(6));
    ASSERT_TRUE(editor->files().setAsStandardOptions());
    EXPECT_EQ(sink.questions.size(), 1u);
    EXPECT_EQ(sink.questions[0].text,
              QStringLiteral(
                  "Do you want the current settings to be the default settings of Quorvel 1.0?"));
    EXPECT_EQ(sink.questions[0].icon, MessageIcon::Warning);
    EXPECT_EQ(
        optionsFile(),
        QByteArray("motornr = 150\r\ncurve_count = 6\r\nvalve_control = 0\r\ncomm_port = 0\r\n"
                   "gearing = 0\r\nspark = 0"));

    editor->run(EngineCommands::byNumber(editor->engineSource(), 100));
    editor->run(OptionCommands::setCurveCount(1));
    editor->run(OptionCommands::setShiftDelayMode(2));
    // The project now has engine 100 and one curve, but the exit write keeps the 150 and 6 that
    // were confirmed before. The shift delay mode needs no request: it is taken from the current
    // project, and the restart below brings it back as gearing 2.
    ASSERT_TRUE(editor->files().writeOptionsOnExit());
    EXPECT_TRUE(optionsFile().startsWith("motornr = 150\r\ncurve_count = 6\r\n"));

    restart();
    EXPECT_EQ(editor->project().motornr, 150);
    EXPECT_EQ(editor->project().curve_count, 6);
    EXPECT_EQ(editor->project().gearing, 2);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[2]);
    EXPECT_EQ(editor->files().standardOptions().motorNr, 150);
    EXPECT_EQ(editor->files().standardOptions().curveCount, 6);
}

TEST_F(StandardOptionsTest, declinedQuestionChangesNothing)
{
    editor->files().newProject();
    editor->run(EngineCommands::byNumber(editor->engineSource(), 150));
    // The refusal must stop both halves of the request: the file stays empty, and the standard
    // options held in memory keep engine 0 although the project already has 150.
    sink.answer = false;
    EXPECT_FALSE(editor->files().setAsStandardOptions());
    EXPECT_TRUE(optionsFile().isEmpty());
    EXPECT_EQ(editor->files().standardOptions().motorNr, 0);
}

TEST_F(StandardOptionsTest, setAsStandardStoresTheJetsInUse)
{
    editor->files().newProject();
    editor->run(EngineCommands::byNumber(editor->engineSource(),
                                         150)); // both jets available, none in use yet
    // Jet 1 counts 1 and jet 2 counts 2 in valve_control. With jet 2 alone in use the stored value
    // is 2, not the 3 that this engine brings for having both jets.
    editor->run(OptionCommands::toggleJet(2));
    ASSERT_TRUE(editor->files().setAsStandardOptions());
    EXPECT_TRUE(optionsFile().contains("valve_control = 2\r\n"));
    restart();
    EXPECT_EQ(editor->project().jet2_on, 1);
    EXPECT_EQ(editor->project().jet1_on, 0);
}

TEST_F(StandardOptionsTest, theFlagsItGivesTheProjectAreOneStepThatUndoes)
{
    editor->files().newProject();
    editor->run(EngineCommands::byNumber(editor->engineSource(),
                                         150)); // the engine's flags 3, no jet in use
    // Without this, the engine choice would still be on the stack, and the undo below could not be
    // pinned to the one step that setAsStandardOptions() makes.
    editor->model().clearHistory();
    ASSERT_EQ(editor->project().valve_control, 3);
    ASSERT_TRUE(editor->files().setAsStandardOptions());
    // Storing the standard also sets the project's own flags to the jets in use, here from 3 to 0.
    // That is a change of the document, so it marks the project modified and can be undone.
    EXPECT_EQ(editor->project().valve_control, 0);
    EXPECT_TRUE(editor->model().isModified());
    editor->model().undo();
    EXPECT_EQ(editor->project().valve_control, 3);
}

TEST_F(StandardOptionsTest, linesApplyInFileOrder)
{
    // The engine line after the valve line brings the engine's own jets.
    writeStandardOptions("valve_control = 3\r\nmotornr = 120\r\nspark = 1\r\ngearing = 7\r\n");
    restart();
    const Project& p = editor->project();
    // The 3 from the first line is replaced when the engine line is applied, and engine 120 leaves
    // 2. Were the valve line applied last, 3 would remain.
    EXPECT_EQ(p.valve_control, 2);
    // 7 is none of the modes 0 to 2, and the project ends with mode 0, shift delay off, which is
    // also the mode marked in the menu.
    EXPECT_EQ(p.gearing, 0);
    EXPECT_TRUE(p.spark);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[0]);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).retarded);
}

TEST_F(StandardOptionsTest, nothingIsWrittenWithoutADocumentsFolder)
{
    installation.docsFolder.clear();
    makeEditor();
    // The failed write is told by the return value alone; no message is shown for it.
    EXPECT_FALSE(editor->files().writeOptionsOnExit());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(StandardOptionsTest, aCurveCountNoUnitTakesIsHeldToTheMenuAndToldOnce)
{
    // The menu offers 1, 2 and 6 curves. In these cases a count above 2 that is not on the menu
    // becomes 6, so 3 goes up to 6 and not down to 2, and a negative one becomes 1. Zero is not
    // among them, because it stands for no choice yet and is kept.
    const struct
    {
        const char* count;
        int used;
    } cases[] = {{"4", 6}, {"3", 6}, {"7", 6}, {"-3", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        writeStandardOptions(QByteArray("motornr = 150\r\ncurve_count = ") + c.count +
                             "\r\ngearing = 0\r\n");
        sink.clear();
        restart();
        // The message quotes the count as the file had it and then the one used, for example
        // "curve_count 4 -> 6". Comparing the whole list also proves that it is the sole message
        // of this start.
        EXPECT_EQ(sink.texts(),
                  QStringList{QStringLiteral("%1: values outside their ranges were changed: "
                                             "curve_count %2 -> %3.")
                                  .arg(QDir::toNativeSeparators(installation.standardOptionsFile()),
                                       QLatin1String(c.count))
                                  .arg(c.used)});
        EXPECT_EQ(editor->project().curve_count, c.used);
        EXPECT_EQ(editor->files().standardOptions().curveCount, c.used);
        // The three marks stand for 1, 2 and 6 curves, so a count of 6 is mark 2 and a count of 1
        // is mark 0.
        EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice())
                        .curveCount[c.used == 6 ? 2 : 0]);

        // What the program writes on exit is held already: the next start says nothing.
        ASSERT_TRUE(editor->files().writeOptionsOnExit());
        sink.clear();
        restart();
        EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(editor->project().curve_count, c.used);
    }
}

TEST_F(StandardOptionsTest, whatTheProgramWritesOpensUnchangedAndSilent)
{
    // The first run's file: no engine and no curve count chosen yet (0).
    editor->files().newProject();
    ASSERT_TRUE(editor->files().writeOptionsOnExit());
    const QByteArray firstRun = optionsFile();
    ASSERT_TRUE(firstRun.contains("curve_count = 0\r\n"));
    sink.clear();
    restart();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(editor->files().writeOptionsOnExit());
    // The 0 has to survive a start and an exit. If the count the project really uses were written
    // instead, a choice nobody made would become the standard.
    EXPECT_EQ(optionsFile(), firstRun);
    EXPECT_EQ(editor->files().standardOptions().curveCount, 0);

    for (int count : {1, 2, 6}) {
        editor->run(OptionCommands::setCurveCount(count));
        ASSERT_TRUE(editor->files().setAsStandardOptions());
        sink.clear();
        restart();
        EXPECT_TRUE(sink.texts().isEmpty()) << count;
        EXPECT_EQ(editor->project().curve_count, count);
    }
}

TEST_F(StandardOptionsTest, noStandardCurveCountYetKeepsTheProjectsCurvesWhenSaved)
{
    // The first run writes curve count 0; the next start's project is the
    // first start's, whose curve 1 is saved and opens again unchanged.
    editor->files().newProject();
    // Taken before the restart, since that replaces the project. The marks checked below show that
    // the count is 2.
    const int firstStart = editor->project().curve_count;
    ASSERT_TRUE(editor->files().writeOptionsOnExit());
    restart();
    EXPECT_EQ(editor->project().curve_count, firstStart);
    EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).curveCount,
              (std::array<bool, 3>{false, true, false}));

    SetUpDocument(*editor, [&](Project& d) {
        d.curves[0].points = {{0, 5}, {8000, 25}, {16000, 20}};
    });
    const QString path = dir.filePath(QStringLiteral("p.tbp"));
    ASSERT_TRUE(editor->files().save(path));
    sink.clear();
    // The points go through a saved file and must come back equal and without a message, which
    // shows that a standard count of 0 does not cost the project its curves.
    ASSERT_EQ(editor->files().open(path), OpenResult::Opened);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(editor->project().curves[0].points,
              (std::vector<CurvePoint>{{0, 5}, {8000, 25}, {16000, 20}}));
}

// Without a standard options file, New Project kept the last file's name,
// so Save would have overwritten that file with the new project.
TEST_F(StandardOptionsTest, aNewProjectIsUntitledEvenWithoutStandardOptions)
{
    editor->files().newProject();
    const QString saved = dir.filePath(QStringLiteral("kept.tbp"));
    // Saving under a name first gives the check its point: "Untitled" below has to come from the
    // second New Project.
    ASSERT_TRUE(editor->files().save(saved));
    QFile::remove(installation.standardOptionsFile());
    editor->files().newProject();
    EXPECT_EQ(editor->state().fileName(), QStringLiteral("Untitled"));
    EXPECT_EQ(editor->state().caption(), QStringLiteral("Quorvel 1.0 - Untitled.tbp"));
}
