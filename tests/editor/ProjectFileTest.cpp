/*
 * Drives the saving and opening of project files through a complete editor and compares the exact
 * bytes on disk, the resulting project, the shown curves, the caption and the messages. A typical
 * test puts the document into a known state with commands or SetUpDocument, or writes a hand-made
 * text, then passes it through editor->files() and looks at what came out. The editor, the
 * directory and the message sink belong to the fixture and live through a whole test, so a test
 * that opens several files clears the sink before it counts messages. The last test needs no
 * editor and feeds the parsers directly.
 */
#include "ProjectFile.h"
#include "DocumentSetUp.h"
#include "EditorFixture.h"
#include "EngineRules.h"
#include "TestSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <random>

namespace {

// Shared helpers of the tests that need an editor. save() and open() use different default names,
// p.tbp and in.tbp, so a test that opens a text and saves the result does not overwrite its own
// input.
class ProjectFileTest : public EditorFixture
{
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Saves, checks it worked, and returns the bytes on disk.
    QByteArray save(const char* name = "p.tbp")
    {
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and do not
        // compile in a function that returns one. A failed save is therefore recorded here and the
        // caller goes on with whatever ReadFile delivers.
        EXPECT_TRUE(editor->files().save(path(name)));
        return ReadFile(path(name));
    }

    // Hands the result back unchecked, since some callers expect Unsupported and the random files
    // accept any outcome. The bytes go through a real file, so reading from disk is tested along
    // with the parsing.
    OpenResult open(const QByteArray& text, const char* name = "in.tbp")
    {
        WriteFile(path(name), text);
        return editor->files().open(path(name));
    }

    const Project& p() const { return editor->project(); }
    // k counts from 0 while the files count from 1: curve(0) is the block "active = curve1".
    const IgnitionCurve& curve(int k) const { return p().curves[std::size_t(k)]; }

    // Gives curves 1 and 2 values whose saved text differs from what the document holds: a speed
    // with a fraction, an advance with three decimals and a limiter of 16000. It leaves the curve
    // count alone, so a test that needs more curves sets the count itself.
    void drawSomething()
    {
        SetUpDocument(*editor, [&](Project& d) {
            d.curves[std::size_t(0)].points = {
                {0, 0}, {1500.7f, 12.345f}, {9000, 30.5f}, {16000, 28}};
        });
        SetUpDocument(*editor, [&](Project& d) {
            d.curves[std::size_t(0)].limiter = QStringLiteral("12300");
        });
        SetUpDocument(*editor, [&](Project& d) {
            d.curves[std::size_t(1)].points = {{0, 2}, {16000, -1.25f}};
        });
        SetUpDocument(*editor, [&](Project& d) {
            d.curves[std::size_t(1)].limiter = QStringLiteral("16000");
        });
    }
};

} // namespace

TEST_F(ProjectFileTest, writesTheExactLayoutWithCrLf)
{
    // The engine comes before the options because loading one brings its own option values, which
    // would replace what was set earlier.
    editor->run(EngineCommands::byNumber(editor->engineSource(), 100)); // jet 1 engine
    editor->run(OptionCommands::setCurveCount(1));
    editor->run(OptionCommands::toggleJet(1));
    SetUpDocument(*editor, [&](Project& d) { d.v = {3000, 4000, 0, 0}; });
    // Comparing the whole file also proves what is absent: no w lines while jet 2 is off and no
    // second curve at a count of 1. Speeds are written without decimals, advances with two, and
    // the last curve block ends with an empty line too.
    EXPECT_EQ(save(),
              QByteArray("motornr = 100\r\ncurve_count = 1\r\nvalve_control = 1\r\ngearing = 0\r\n"
                         "gear_time = 0\r\nspark = 0\r\nv1 = 3000\r\nv2 = 4000\r\nv3 = 0\r\n"
                         "v4 = 0\r\n\r\nactive = curve1\r\ncount = 2 none\r\n0 0.00\r\n"
                         "16000 0.00\r\n\r\n"));
    EXPECT_EQ(editor->state().fileName(), QStringLiteral("p.tbp"));
    EXPECT_EQ(editor->state().caption(), QStringLiteral("Quorvel 1.0 - p.tbp"));
}

TEST_F(ProjectFileTest, pointsAreTruncatedAndRoundedAndLabelsOf16000SavedAsNone)
{
    editor->run(EngineCommands::byNumber(editor->engineSource(), 100));
    drawSomething();
    const QByteArray text = save();
    // Speed and advance are shortened differently: 1500.7 is cut to 1500, while 12.345 is rounded
    // to 12.35. A speed rounded the same way would show up here as 1501.
    EXPECT_TRUE(
        text.contains("count = 4 12300\r\n0 0.00\r\n1500 12.35\r\n9000 30.50\r\n16000 28.00\r\n"));
    // The limiter set to "16000" appears as the word none, unlike 12300 above, which stays a
    // number. The negative advance keeps its sign.
    EXPECT_TRUE(
        text.contains("active = curve2\r\ncount = 2 none\r\n0 2.00\r\n16000 -1.25\r\n\r\n"));
    // The writer stops after the curves in use. The reader is more generous: it takes a curve
    // beyond the count when the file has one, as the opening test below shows with curve 3.
    EXPECT_FALSE(text.contains("curve3"));
}

TEST_F(ProjectFileTest, powerJetsAvailableWithoutAJetReadBackAsJetOne)
{
    editor->run(EngineCommands::byNumber(editor->engineSource(), 100));
    editor->run(OptionCommands::toggleJet(1)); // on
    editor->run(OptionCommands::toggleJet(1)); // off again: jets available, none in use
    ASSERT_TRUE(p().power_jet_available);
    ASSERT_EQ(p().valve_control, 0);
    // Set while no jet is in use, so the zeros expected in the file must come from the writer and
    // not from a document that was zero anyway.
    SetUpDocument(*editor, [&](Project& d) { d.v = {3000, 4000, 0, 0}; });
    const QByteArray text = save();
    EXPECT_TRUE(text.contains("valve_control = 1\r\n"));
    EXPECT_TRUE(text.contains("v1 = 0\r\nv2 = 0\r\nv3 = 0\r\nv4 = 0\r\n\r\n"));
    ASSERT_EQ(editor->files().open(path("p.tbp")), OpenResult::Opened);
    // The file has no way to say "available but unused": the 0 in valve_control was written as 1,
    // and reading 1 switches jet 1 on. The state changes once on the way through the file, here
    // with thresholds of 0.
    EXPECT_EQ(p().jet1_on, 1);
    EXPECT_EQ(p().valve_control, 1);
}

TEST_F(ProjectFileTest, jetTwoOnlyIsSavedAsThreeWithItsThresholds)
{
    editor->run(EngineCommands::byNumber(editor->engineSource(), 100));
    editor->run(OptionCommands::toggleJet(2));
    SetUpDocument(*editor, [&](Project& d) { d.v = {3000, 4000, 0, 0}; });
    SetUpDocument(*editor, [&](Project& d) { d.w = {5000, 6000, 7000, 8000}; });
    const QByteArray text = save();
    // Jet 2 alone is written with both jet bits set, 1 + 2 = 3. Jet 1 is made harmless by writing
    // its thresholds as zeros although the document holds 3000 and 4000, and the w lines follow
    // because jet 2 is in use.
    EXPECT_TRUE(text.contains("valve_control = 3\r\n"));
    EXPECT_TRUE(text.contains("v1 = 0\r\nv2 = 0\r\nv3 = 0\r\nv4 = 0\r\nw1 = 5000\r\nw2 = 6000\r\n"
                              "w3 = 7000\r\nw4 = 8000\r\n\r\nactive = curve1"));
    ASSERT_EQ(editor->files().open(path("p.tbp")), OpenResult::Opened);
    // After reopening, jet 1 counts as on although it was off before saving. Code that compares a
    // document before and after a round trip must allow for this; only the text is meant to be
    // stable.
    EXPECT_EQ(p().jet1_on, 1);
    EXPECT_EQ(p().jet2_on, 1);
    EXPECT_EQ(p().w, (JetThresholds{5000, 6000, 7000, 8000}));
    EXPECT_EQ(p().v, (JetThresholds{0, 0, 0, 0}));
}

// The document may lose detail on its first save, but the text must not change any more after
// that. Each setup is therefore judged by comparing two saved files, not two projects.
TEST_F(ProjectFileTest, savingOpeningAndSavingAgainWritesTheSameBytes)
{
    struct Setup
    {
        const char* what;
        std::function<void(ProjectEditor&)> apply;
    };
    const Setup setups[] = {
        {"plain", [](ProjectEditor&) {}},
        {"jets and shift delay",
         [](ProjectEditor& e) {
             e.run(OptionCommands::toggleJet(1));
             e.run(OptionCommands::toggleJet(2));
             SetUpDocument(e, [&](Project& d) { d.v = {600, 900, 1200, 1500}; });
             SetUpDocument(e, [&](Project& d) { d.w = {2000, 2500, 0, 0}; });
             e.run(OptionCommands::setShiftDelayMode(2));
             e.run(OptionCommands::setShiftDelaySpark(true));
             SetUpDocument(e, [&](Project& d) { d.gear_time = 75; });
         }},
        {"six curves with labels",
         [](ProjectEditor& e) {
             e.run(OptionCommands::setCurveCount(6));
             SetUpDocument(e, [](Project& d) {
                 for (std::size_t k = 0; k < 6; ++k) {
                     // The fraction of 4321.9 is lost on the first save, and 10.125 lies exactly
                     // between two values of two decimals. Whichever way it is rounded, reading
                     // the result and saving it again must not move it further.
                     d.curves[k].points = {
                         {0, float(k)}, {4321.9f, 10.125f + float(k)}, {16000, -3}};
                     // Gives limiters in steps of 1000, from 3300 for k = 0 to 7300 for k = 4. The
                     // sixth would be 8300 but is replaced by a word below.
                     d.curves[k].limiter = QString::number(3300 + 1000 * k);
                 }
                 d.curves[5].limiter = QStringLiteral("Kein");
             });
         }},
        {"gear time without shift delay",
         [](ProjectEditor& e) { SetUpDocument(e, [](Project& d) { d.gear_time = 400; }); }},
    };
    for (const Setup& setup : setups) {
        SCOPED_TRACE(setup.what);
        // A new editor for each setup, so that jets, counts or labels of one setup cannot leak
        // into the next. The engine is chosen before apply() so that it does not replace the
        // options the setup makes.
        makeEditor();
        editor->files().newProject();
        editor->run(EngineCommands::byNumber(editor->engineSource(), 150));
        setup.apply(*editor);
        const QByteArray first = save("first.tbp");
        ASSERT_EQ(editor->files().open(path("first.tbp")), OpenResult::Opened);
        EXPECT_EQ(save("second.tbp"), first);
    }
}

TEST_F(ProjectFileTest, openingTakesTheEngineOptionsAndCurvesAndShowsTheUsedCurves)
{
    // Starts from another engine with a jet switched on, so values that pass the checks below must
    // come from the file and not from an untouched default.
    editor->run(EngineCommands::byNumber(editor->engineSource(), 150));
    editor->run(OptionCommands::toggleJet(1));
    const QByteArray text =
        "motornr = 120\r\ncurve_count = 2\r\nvalve_control = 1\r\ngearing = 1\r\n"
        "gear_time = 35\r\nspark = 1\r\nv1 = 3000\r\nv2 = 4000\r\nv3 = 0\r\nv4 = 0\r\n\r\n"
        "active = curve1\r\ncount = 3 8800\r\n0 1.00\r\n5000 20.25\r\n16000 25.00\r\n\r\n"
        "active = curve2\r\ncount = 2\r\n0 0.00\r\n16000 5.00\r\n\r\n"
        "active = curve3\r\ncount = 2 none\r\n0 3.00\r\n16000 3.00\r\n\r\n";
    ASSERT_EQ(open(text), OpenResult::Opened);
    EXPECT_EQ(p().motornr, 120);
    EXPECT_EQ(p().engine_name, QStringLiteral("Twin 120"));
    EXPECT_EQ(p().gearing, 1);
    EXPECT_EQ(p().gear_time, 35);
    EXPECT_TRUE(p().spark);
    EXPECT_EQ(p().v, (JetThresholds{3000, 4000, 0, 0}));
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, 1}, {5000, 20.25f}, {16000, 25}}));
    EXPECT_EQ(curve(0).limiter, QStringLiteral("8800"));
    EXPECT_EQ(curve(1).limiter, QStringLiteral("none")); // count without label
    EXPECT_EQ(curve(2).points[0].advance, 3.0f);         // read although beyond the count
    // Curve 3 was read but stays hidden: visibility follows curve_count = 2, not the number of
    // curve blocks in the file.
    EXPECT_TRUE(editor->model().view().isVisible(0));
    EXPECT_TRUE(editor->model().view().isVisible(1));
    EXPECT_FALSE(editor->model().view().isVisible(2));
    EXPECT_EQ(editor->model().activeCurve(), 0);
    // The marks stand for the counts 1, 2 and 6 in that order, so index 1 is the mark for two
    // curves.
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).curveCount[1]);
    EXPECT_EQ(editor->state().fileName(), QStringLiteral("in.tbp"));
    EXPECT_EQ(editor->state().caption(), QStringLiteral("Quorvel 1.0 - in.tbp"));
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ProjectFileTest, valuesOnlyActInTheContextOfTheLinesBeforeThem)
{
    // Thresholds before the valve line are cleared by it; a file without a
    // gear_time line ends with none; a bare LF file reads as well.
    ASSERT_EQ(
        open("v1 = 700\nv2 = 800\nvalve_control = 1\nmotornr = 100\ngearing = 1\nspark = 0\n"),
        OpenResult::Opened);
    EXPECT_EQ(p().v, (JetThresholds{0, 0, 0, 0}));
    EXPECT_EQ(p().gear_time, 0);
    // gearing stands after motornr here and keeps its 1. In the test of the unsupported engine it
    // stands before that line and is replaced by the engine's own value, so the order of the lines
    // decides.
    EXPECT_EQ(p().gearing, 1);
}

TEST_F(ProjectFileTest, latin1LabelsSurviveOpeningAndSavingByteForByte)
{
    // The label holds single Latin-1 bytes; saved as UTF-8 each accented letter would take two and
    // the final comparison would fail. The label also contains spaces, so it has to run to the end
    // of the line. In the literal, the t and the space end the hex escapes; a hex digit directly
    // after one would be taken as part of it.
    const QByteArray text =
        "motornr = 100\r\ncurve_count = 1\r\nvalve_control = 1\r\ngearing = 0\r\n"
        "gear_time = 0\r\nspark = 0\r\nv1 = 0\r\nv2 = 0\r\nv3 = 0\r\nv4 = 0\r\n\r\n"
        "active = curve1\r\ncount = 2 Arr\xeat \xe0 9000\r\n0 0.00\r\n16000 0.00\r\n\r\n";
    ASSERT_EQ(open(text), OpenResult::Opened);
    EXPECT_EQ(curve(0).limiter, QStringLiteral("Arr\u00eat \u00e0 9000"));
    EXPECT_EQ(save(), text);
}

TEST_F(ProjectFileTest, aLimiterLabelInAnotherLanguageStaysAsText)
{
    ASSERT_EQ(open("motornr = 100\r\ncurve_count = 1\r\nactive = curve1\r\ncount = 2 geen\r\n0 "
                   "0\r\n16000 0\r\n"),
              OpenResult::Opened);
    // The word is kept as it is and not turned into none, even though it is no number. The points
    // in this text have no decimals, which the reader accepts as well.
    EXPECT_EQ(curve(0).limiter, QStringLiteral("geen"));
}

TEST_F(ProjectFileTest, anUnsupportedEngineBringsThePreviousOneBack)
{
    editor->run(EngineCommands::byNumber(editor->engineSource(), 100));
    drawSomething();
    // The lines stand in an unusual order on purpose: one option before the refused engine that
    // survives, one before it that the returning engine replaces, and a jet option and a curve
    // after it that must have no effect.
    const QByteArray text =
        "curve_count = 6\r\ngearing = 2\r\nmotornr = 999\r\nvalve_control = 3\r\n"
        "active = curve1\r\ncount = 2 none\r\n0 9\r\n16000 9\r\n";
    EXPECT_EQ(open(text, "foreign.tbp"), OpenResult::Unsupported);
    EXPECT_EQ(sink.texts(),
              QStringList{QStringLiteral(
                  "The brand associated with this project-file isn't supported by this program.")});
    EXPECT_EQ(p().motornr, 100);
    EXPECT_EQ(p().engine_name, QStringLiteral("A-100"));
    EXPECT_EQ(p().curve_count, 6);   // read before the engine line
    EXPECT_EQ(p().gearing, 0);       // the engine brought its own
    EXPECT_EQ(p().valve_control, 1); // the line after was not read
    // Neither the curves drawn before nor the advances of 9 from the file remain. Bringing the
    // engine back starts its curves anew, so this is not an undo of the opening.
    for (const IgnitionCurve& c : p().curves)
        EXPECT_EQ(c.points, IgnitionCurve::StraightPoints());
    EXPECT_EQ(editor->state().fileName(), QStringLiteral("foreign.tbp"));
}

TEST_F(ProjectFileTest, engineZeroOpensWithoutAnEngineAndKeepsCurvesAndOptions)
{
    // An engine is loaded first so that motornr = 0 has something to remove. Zero is a valid "no
    // engine" and opens silently, unlike the unknown number 999 in the test before.
    editor->run(EngineCommands::byNumber(editor->engineSource(), 100));
    const QByteArray text =
        "motornr = 0\r\ncurve_count = 2\r\nvalve_control = 1\r\ngearing = 0\r\n"
        "gear_time = 0\r\nspark = 0\r\nv1 = 3000\r\nv2 = 4000\r\nv3 = 0\r\nv4 = 0\r\n\r\n"
        "active = curve1\r\ncount = 3 12000\r\n0 5.00\r\n8000 30.25\r\n16000 28.00\r\n\r\n"
        "active = curve2\r\ncount = 2 none\r\n0 1.50\r\n16000 1.50\r\n\r\n";
    EXPECT_EQ(open(text, "engine0.tbp"), OpenResult::Opened);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p().motornr, 0);
    EXPECT_EQ(p().engine_name, kNoEngine);
    EXPECT_EQ(p().curve_count, 2);
    EXPECT_EQ(p().valve_control, 1);
    EXPECT_EQ(p().v, (std::array<int, 4>{3000, 4000, 0, 0}));
    EXPECT_EQ(curve(0).limiter, QStringLiteral("12000"));
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, 5}, {8000, 30.25f}, {16000, 28}}));
    EXPECT_EQ(curve(1).points, (std::vector<CurvePoint>{{0, 1.5f}, {16000, 1.5f}}));
    EXPECT_EQ(save("again.tbp"), text); // and it is saved as it was read
}

TEST_F(ProjectFileTest, aProjectWithoutAnEngineKeepsTheValuesOfItsOwn)
{
    // What a read-back of a unit without an engine number takes from the unit.
    const QByteArray options = "motornr = 0\r\ncurve_count = 1\r\nvalve_control = 0\r\n"
                               "gearing = 0\r\ngear_time = 0\r\nspark = 0\r\nv1 = 0\r\nv2 = 0\r\n"
                               "v3 = 0\r\nv4 = 0";
    // The text is split so that the pieces fit with or without the middle one: options has no
    // final line break, own starts with one and ends without, and curves starts with the break
    // plus the empty line.
    const QByteArray curves = "\r\n\r\nactive = curve1\r\ncount = 2 none\r\n0 1.50\r\n"
                              "16000 1.50\r\n\r\n";
    const QByteArray own = "\r\ntooth_angle = 42.5\r\ndigital_start = 2400\r\nprogram = 1\r\n"
                           "offset_angle = 0.3\r\ncorrection = corr-a.cor";
    EXPECT_EQ(open(options + own + curves), OpenResult::Opened);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(p().expert.own_values);
    EXPECT_FLOAT_EQ(p().expert.tooth_angle, 42.5f);
    EXPECT_EQ(p().expert.digital_start_rpm, 2400);
    EXPECT_EQ(p().expert.program_variant, 1);
    EXPECT_EQ(p().expert.offset_angle, 0.3f); // exactly: the shortest text of the float
    // Three points show that the correction named in the file was really loaded, not just
    // remembered by name.
    EXPECT_EQ(p().correction.points.size(), 3u);
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, 1.5f}, {16000, 1.5f}}));
    EXPECT_EQ(save("again.tbp"), options + own + curves);

    // Without values of its own (the defaults of no engine) nothing is written.
    editor->run(EngineCommands::clear());
    // The curve is drawn again after the engine is cleared so that the file can be compared with
    // the same curves text as before. Only the block of own values may be missing.
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[std::size_t(0)].points = {{0, 1.5f}, {16000, 1.5f}};
    });
    EXPECT_EQ(save("plain.tbp"), options + curves);

    // An engine brings its values from the catalogue; a file cannot change them,
    // and a correction is only ever a file of the corrections folder.
    sink.messages.clear();
    // Changes a copy, as replace() works in place and options is needed unchanged for the next
    // text. The file still asks for a tooth angle of 42.5, but the catalogue's 35 wins, without a
    // message.
    const QByteArray engine = QByteArray(options).replace("motornr = 0", "motornr = 100");
    EXPECT_EQ(open(engine + own + curves), OpenResult::Opened);
    EXPECT_FLOAT_EQ(p().expert.tooth_angle, 35.0f);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(open(options + "\r\ntooth_angle = 30\r\ncorrection = ../x.cor" + curves),
              OpenResult::Opened);
    // A refused correction does not stop the opening: the project falls back to none and the
    // message names the text as it stood in the file.
    EXPECT_EQ(p().expert.correction_name, QStringLiteral("none"));
    EXPECT_TRUE(sink.texts()
                    .join(QLatin1Char('|'))
                    .contains(QStringLiteral(
                        "the correction ../x.cor is not a file of the corrections folder")))
        << sink.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ProjectFileTest, valuesOutsideTheirControlsRangeAreHeldAndToldOnce)
{
    const QByteArray head = "motornr = 100\r\ncurve_count = 1\r\nvalve_control = 1\r\n";
    const QByteArray flat = "active = curve1\r\ncount = 2 none\r\n0 5.00\r\n16000 5.00\r\n";
    // Each entry is a file with something out of range, and the change expected in the message.
    // Numbers are first fitted into their type and then into the range: 99999999999 becomes
    // 2147483647 and then 16000, so the message shows the middle value. The curve count knows only
    // 1, 2 and 6, which is why 3 goes up to 6. For the jets, 7 loses its surplus bit and gives 3,
    // but -1 gives 0 and not the 3 that masking its bits would leave.
    const struct
    {
        QByteArray text;
        // Only the part that differs between the cases; several changes in one file are joined by
        // "; " in a single message.
        const char* told;
    } cases[] = {
        {"motornr = 100\r\ncurve_count = 7\r\n" + flat, "curve_count 7 -> 6"},
        {"motornr = 100\r\ncurve_count = 3\r\n" + flat, "curve_count 3 -> 6"},
        {"motornr = 100\r\ncurve_count = 0\r\n" + flat, "curve_count 0 -> 1"},
        {head + "v1 = -100\r\n" + flat, "v1 -100 -> 0"},
        {head + "v4 = 99999\r\n" + flat, "v4 99999 -> 16000"},
        {head + "gearing = 1\r\ngear_time = 99999\r\nspark = 0\r\n" + flat,
         "gear_time 99999 -> 1000"},
        {head + "active = curve1\r\ncount = 2 none\r\n0 1e30\r\n16000 5\r\n",
         "curve 1 point 1e+30 -> 90"},
        {head + "active = curve1\r\ncount = 2 none\r\n-50 5\r\n20000 5\r\n",
         "curve 1 point -50 -> 0; curve 1 point 20000 -> 16000"},
        // Too large for any number type: held like any other value, never read as 0.
        {head + "active = curve1\r\ncount = 2 none\r\n0 1e400\r\n16000 5\r\n",
         "curve 1 point 3.40282e+38 -> 90"},
        {head + "v2 = 99999999999\r\n" + flat, "v2 2147483647 -> 16000"},
        // Both jets are bits 1 and 2: any other bit would ask the unit for outputs it has not.
        {"motornr = 100\r\ncurve_count = 1\r\nvalve_control = 7\r\n" + flat,
         "valve_control 7 -> 3"},
        {"motornr = 100\r\ncurve_count = 1\r\nvalve_control = -1\r\n" + flat,
         "valve_control -1 -> 0"},
        // A project without an engine brings what the catalogue would: within
        // what the expert dialog and the unit take (program 42 would be sent
        // as variant 2 with a longer shift delay).
        {"motornr = 0\r\nprogram = 42\r\n" + flat, "program 42 -> 2"},
        {"motornr = 0\r\ntooth_angle = 1e400\r\n" + flat, "tooth_angle 3.40282e+38 -> 80"},
        {"motornr = 0\r\ntooth_angle = 0\r\n" + flat, "tooth_angle 0 -> 0.01"},
        {"motornr = 0\r\ndigital_start = 0\r\n" + flat, "digital_start 0 -> 550"},
        {"motornr = 0\r\ndigital_start = 65535\r\n" + flat, "digital_start 65535 -> 6900"},
        {"motornr = 0\r\noffset_angle = -99\r\n" + flat, "offset_angle -99 -> -20"},
    };
    for (const auto& c : cases) {
        sink.messages.clear();
        ASSERT_EQ(open(c.text), OpenResult::Opened) << c.told;
        ASSERT_EQ(sink.texts().size(), 1)
            << c.told << sink.texts().join(QLatin1Char('|')).toStdString();
        // Both arguments go into one arg() call, which fills the places in a single pass. With
        // chained calls, a path containing something like %2 would itself be filled in.
        EXPECT_EQ(sink.texts()[0],
                  QStringLiteral("%1: values outside their ranges were changed: %2.")
                      .arg(QDir::toNativeSeparators(path("in.tbp")), QLatin1String(c.told)));
    }
    // What was held is what the project has.
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, 5}, {16000, 5}}));
    // The loop checked only the messages, so a few of its files are opened again to see that the
    // project holds the value that was announced.
    open(head + "gearing = 1\r\ngear_time = 99999\r\nspark = 0\r\n" + flat);
    EXPECT_EQ(p().gear_time, 1000);
    open("motornr = 100\r\ncurve_count = 7\r\n" + flat);
    EXPECT_EQ(p().curve_count, 6);
    // The last of the three marks stands for six curves. A count that was left at 7 would mark
    // none of them.
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).curveCount[2]);
    open("motornr = 100\r\ncurve_count = 1\r\nvalve_control = 7\r\n" + flat);
    EXPECT_EQ(p().valve_control, 3);
    open("motornr = 0\r\nprogram = 42\r\ndigital_start = 0\r\n" + flat);
    EXPECT_EQ(p().expert.program_variant, 2);
    EXPECT_EQ(p().expert.digital_start_rpm, 550);
}

// Curve 3 of engine 190 holds the servo's positions, not advances: what a
// read-back of such a unit saved must reopen as read (and send back so).
TEST_F(ProjectFileTest, theServoCurveOfEngine190KeepsItsPositionsBeyondAnyAdvance)
{
    // The same 139 appears in both curves to show the two limits side by side: it stays in curve 3
    // and is held to 90 in curve 1. Curve 3 lies beyond the count of 2 here and must be read all
    // the same.
    const QByteArray text = "motornr = 190\r\ncurve_count = 2\r\nvalve_control = 0\r\n"
                            "active = curve3\r\ncount = 3 none\r\n0 -150.00\r\n"
                            "8000 139.00\r\n16000 327.66\r\n"
                            "active = curve1\r\ncount = 2 none\r\n0 5.00\r\n16000 139.00\r\n";
    ASSERT_EQ(open(text), OpenResult::Opened);
    EXPECT_EQ(curve(2).points,
              (std::vector<CurvePoint>{{0, -150.0f}, {8000, 139.0f}, {16000, 327.66f}}));
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, 5.0f}, {16000, 90.0f}}));
    EXPECT_EQ(sink.texts().join(QLatin1Char('|')),
              QStringLiteral("%1: values outside their ranges were changed: "
                             "curve 1 point 139 -> 90.")
                  .arg(QDir::toNativeSeparators(path("in.tbp"))));

    // No servo reaches beyond what a table register holds; another engine's curve 3 is advances.
    sink.messages.clear();
    open(QByteArray(text).replace("327.66", "400.00"));
    EXPECT_EQ(curve(2).points.back().advance, 327.66f);
    open(QByteArray(text).replace("motornr = 190", "motornr = 100"));
    EXPECT_EQ(curve(2).points[1].advance, 90.0f);
}

TEST_F(ProjectFileTest, aFileThisProgramWritesOpensUnchangedAndSilent)
{
    editor->run(EngineCommands::byNumber(editor->engineSource(), 100));
    editor->run(OptionCommands::setCurveCount(6));
    drawSomething();
    // Both ends of the advance range, -90 here and 90 below, belong to it and must reopen without
    // a message. These edits come after drawSomething(), which replaces the whole point lists of
    // the same curves.
    SetUpDocument(*editor, [&](Project& d) { d.curves[std::size_t(0)].points.front() = {0, -90}; });
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[std::size_t(1)].points.back() = {16000, 90};
    });
    const QByteArray saved = save();
    sink.messages.clear();
    ASSERT_EQ(editor->files().open(path("p.tbp")), OpenResult::Opened);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(save("again.tbp"), saved);
}

TEST_F(ProjectFileTest, surplusPointsAndUnknownCurvesAreIgnoredAndTold)
{
    QByteArray text = "motornr = 100\r\ncurve_count = 2\r\nactive = curve1\r\ncount = 600 none\r\n";
    // The speeds run from 0 to 599 * 20 = 11980. The first 500 points are kept, so the last one in
    // the project is 499 * 20 = 9980, and the curve is not extended to 16000.
    for (int i = 0; i < 600; ++i)
        text += QByteArray::number(i * 20) + " 5\r\n";
    text += "active = curve0\r\ncount = 2 4000\r\n0 1\r\n16000 1\r\n";
    text += "active = curve99\r\ncount = 2 4000\r\n0 1\r\n16000 1\r\n";
    // A valid curve after two unknown ones shows that the reader recovers: their labels and points
    // are dropped, and curve 2 still gets its own.
    text += "active = curve2\r\ncount = 2 5000\r\n0 7\r\n16000 7\r\n";
    ASSERT_EQ(open(text), OpenResult::Opened);
    EXPECT_EQ(curve(0).point_count(), kMaxCurvePoints);
    EXPECT_EQ(curve(0).points.back().rpm, 499 * 20);
    EXPECT_EQ(curve(1).limiter, QStringLiteral("5000"));
    EXPECT_EQ(curve(1).points[0].advance, 7.0f);
    ASSERT_EQ(sink.messages.size(), 1u);
    const QString message = sink.messages[0].text;
    EXPECT_TRUE(message.contains(QStringLiteral("was not read completely")));
    EXPECT_TRUE(message.contains(QStringLiteral("curve 1 has more than 500 points")));
    EXPECT_TRUE(message.contains(QStringLiteral("there is no curve 0")));
    EXPECT_TRUE(message.contains(QStringLiteral("there is no curve 99")));
}

TEST_F(ProjectFileTest, aCountThatDisagreesWithThePointsNeverMakesACurveOfGarbage)
{
    struct Case
    {
        QByteArray block;
        std::vector<CurvePoint> expected;
    };
    // The points really present decide, and the count can only shorten them. A count of 4 with two
    // points gives two, a count of 2 with three points drops the one at 16000, and -3 still lets
    // both through. One point is no curve, so the straight one takes its place. Each disagreement
    // is told in one message.
    const Case cases[] = {
        {"count = 4 none\r\n0 1\r\n16000 2\r\n", {{0, 1}, {16000, 2}}},          // fewer read
        {"count = 2 none\r\n0 1\r\n8000 2\r\n16000 3\r\n", {{0, 1}, {8000, 2}}}, // more read
        {"count = 1 none\r\n0 1\r\n", IgnitionCurve::StraightPoints()},          // too few
        {"count = -3 none\r\n0 1\r\n16000 2\r\n", {{0, 1}, {16000, 2}}},         // negative
    };
    for (const Case& c : cases) {
        sink.clear();
        ASSERT_EQ(open("motornr = 100\r\nactive = curve1\r\n" + c.block), OpenResult::Opened);
        EXPECT_EQ(curve(0).points, c.expected) << c.block.constData();
        EXPECT_EQ(sink.messages.size(), 1u);
    }
}

TEST_F(ProjectFileTest, cancelledOrUnreadableOpenOnlyResetsTheView)
{
    editor->run(OptionCommands::setCurveCount(6));
    editor->model().choose(ActivateCurve(3));
    drawSomething();
    // auto makes this a copy of the points. A reference would follow the project and the
    // comparisons below would hold whatever happened.
    const auto before = curve(0).points;
    // An empty name stands for a cancelled dialog and stays silent, while the missing file further
    // down gives one message. Both set the active curve back to the first and leave the project
    // alone.
    EXPECT_EQ(editor->files().open(QString()), OpenResult::NotOpened);
    EXPECT_EQ(editor->model().activeCurve(), 0);
    EXPECT_EQ(curve(0).points, before);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(editor->files().open(path("missing.tbp")), OpenResult::NotOpened);
    EXPECT_EQ(curve(0).points, before);
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(ProjectFileTest, aFailedSaveLeavesThePreviousFileAndNameAsTheyWere)
{
    const QString target = path("keep.tbp");
    WriteFile(target, "the user's earlier project\r\n");
    drawSomething();
    const QString captionBefore = editor->state().caption();

    // A file-size limit makes the write fail part-way, as a full disk would.
    bool saved = true;
    {
        // The limit lives only within this block, so the checks after it and the second failing
        // save run without it. The result is kept outside for that reason.
        const FileSizeLimit limit(64);
        if (!limit.active())
            GTEST_SKIP() << kNoFileSizeLimit;
        saved = editor->files().save(target);
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile(target), QByteArray("the user's earlier project\r\n"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("keep.tbp")));
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(editor->state().caption(), captionBefore);
    // The pattern also matches names that merely begin with the target's, so a partly written
    // helper file left beside it would make the list longer than one.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("keep.tbp*")}, QDir::Files),
              QStringList{QStringLiteral("keep.tbp")});

    sink.clear();
    EXPECT_FALSE(editor->files().save(path("no/such/folder/x.tbp")));
    EXPECT_EQ(sink.messages.size(), 1u);
}

// Every save of the window (project, curve, standard options) goes one way:
// a pipe or a device named as the file is refused, never replaced or written.
TEST_F(ProjectFileTest, aPipeOrADeviceIsNeverSavedTo)
{
    const QString fifo = path("pipe.tbp");
    if (!MakeNamedPipe(fifo))
        GTEST_SKIP() << kNoNamedPipes;
    for (const QString& target : {fifo, QStringLiteral("/dev/null")}) {
        // The list compiles because both members have the same signature and so share one pointer
        // type. Each target is tried with both, and the sink is cleared so that one refusal must
        // give exactly one message.
        for (const auto& save : {&ProjectFiles::save, &ProjectFiles::saveCurve}) {
            sink.clear();
            EXPECT_FALSE((editor->files().*save)(target)) << target.toStdString();
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("it is not a regular file")))
                << sink.messages[0].text.toStdString();
        }
    }
    // Had a save put a new file in the pipe's place, a regular file would be found under this
    // name.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

TEST_F(ProjectFileTest, randomFilesNeverBreakTheProject)
{
    // The fixed seed makes the same files come up again on the next run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    const QByteArray sample =
        "motornr = 100\r\ncurve_count = 6\r\nvalve_control = 3\r\nv1 = 600\r\n"
        "active = curve1\r\ncount = 3 5000\r\n0 1\r\n8000 2\r\n16000 3\r\n";
    // An array of single characters and not a string: it has no terminator, so sizeof gives just
    // the number of pieces, and the zero byte among them is one to insert.
    const char pieces[] = {'\n', '\r', ' ', '-', '9', '0', 'x', '\0', char(0xe9)};
    for (int i = 0; i < 300; ++i) {
        QByteArray text = sample;
        for (int n = int(rng() % 20); n > 0; --n)
            text.insert(qsizetype(rng() % std::size_t(text.size())),
                        pieces[rng() % sizeof(pieces)]);
        if (i % 3 == 0)
            text += QByteArray(int(rng() % 3000), pieces[rng() % sizeof(pieces)]);
        // The result is ignored, since a damaged text may open, be unsupported or be given up.
        // What must hold is the state afterwards: 2 to kMaxCurvePoints points in each curve and an
        // active curve that exists. The editor is not renewed, so each text meets whatever the one
        // before left behind.
        open(text);
        for (const IgnitionCurve& c : p().curves) {
            EXPECT_GE(c.point_count(), 2);
            EXPECT_LE(c.point_count(), kMaxCurvePoints);
        }
        EXPECT_GE(editor->model().activeCurve(), 0);
        EXPECT_LT(editor->model().activeCurve(), kCurveCount);

        // The same bytes as a curve file.
        const auto curve = ParseCurveFile(text, QStringLiteral("none"));
        // A curve file may yield no points at all, but if it yields some they obey the same bounds
        // as those of a project.
        if (curve.points) {
            EXPECT_GE(curve.points->size(), 2u);
            EXPECT_LE(curve.points->size(), std::size_t(kMaxCurvePoints));
        }
    }
}

TEST(ProjectFileParse, linesKeepTheirOrderAndPointsOfNoCurveAreLeftOut)
{
    const QByteArray text = "motornr = 100\r\ncurve_count = 2\r\nv3 = 4500\r\n\r\n"
                            "active = curve1\r\ncount = 2 9900\r\n0 5\r\n16000 20\r\n"
                            "active = curve9\r\ncount = 2\r\n0 1\r\nspark = 1\r\n";
    using K = FileLine::Key;
    std::vector<FileLine> lines;
    ParseProjectFile(text, QStringLiteral("none"), [&](FileLine line) {
        lines.push_back(std::move(line));
        return true;
    });
    std::vector<K> keys;
    for (const FileLine& line : lines)
        keys.push_back(line.key);
    // Eleven lines with content give ten entries: the point "0 1" is missing because there is no
    // curve 9. Its two heading lines are still passed on, and spark after them is read normally.
    EXPECT_EQ(keys, (std::vector<K>{K::MotorNr, K::CurveCount, K::Threshold, K::ActiveCurve,
                                    K::CurveHeader, K::Point, K::Point, K::ActiveCurve,
                                    K::CurveHeader, K::Spark}));
    // The index counts from 0, so v3 has index 2.
    EXPECT_EQ(lines[2].index, 2);
    EXPECT_EQ(lines[2].value, 4500);
    EXPECT_EQ(lines[4].label, QStringLiteral("9900"));
    EXPECT_EQ(lines[6].point, (CurvePoint{16000, 20}));

    // The standard options know the port and none of the curve lines.
    const std::vector<FileLine> options =
        ParseStandardOptions("comm_port = 10\r\nactive = curve1\r\n0 5\r\ngearing = 2\r\n");
    // Of the four lines, the two belonging to curves are dropped. ASSERT is needed because the
    // checks below index into the list.
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].key, K::CommPort);
    EXPECT_EQ(options[1].value, 2);
}
