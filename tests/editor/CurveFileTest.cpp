/*
 * Saves curves to text files and opens them again through the editor, checking the bytes written,
 * the points and limiter read back and the messages told. A file is a count line, with the
 * limiter's label after the count, then a line of rpm and advance for each point. Saving and
 * opening work on the active curve, so a test that needs another one chooses it first. The last
 * test tries the reading of the label alone, without an editor.
 */
#include "DocumentSetUp.h"
#include "EditorFixture.h"
#include "ProjectFile.h"

#include <QDir>

namespace {

// Expected after a successful open even when no value had to be changed.
const QString kImportant = QStringLiteral(
    "Important!\n\nPoints that lay above the red dashed line will cause an incorrect operation of "
    "the CDI-unit. Fix these points manually.");

class CurveFileTest : public EditorFixture
{
protected:
    // The base comes first, since it makes the editor that the command runs on.
    void SetUp() override
    {
        EditorFixture::SetUp();
        editor->run(OptionCommands::setCurveCount(6));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    const IgnitionCurve& curve(int k) const { return editor->project().curves[std::size_t(k)]; }
    bool openText(const QByteArray& text)
    {
        WriteFile(path("in.cuv"), text);
        return editor->files().openCurve(path("in.cuv"));
    }
};

} // namespace

TEST_F(CurveFileTest, savesTheActiveCurveAndOpensItIntoAnother)
{
    // Neither value survives the file as it is: 7000.9 is written as 7000, and 22.125, which a
    // float holds exactly, as 22.12.
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[std::size_t(2)].points = {{0, 1}, {7000.9f, 22.125f}, {16000, 30}};
    });
    SetUpDocument(*editor,
                  [&](Project& d) { d.curves[std::size_t(2)].limiter = QStringLiteral("9900"); });
    editor->model().choose(ActivateCurve(2));
    ASSERT_TRUE(editor->files().saveCurve(path("c.cuv")));
    EXPECT_EQ(ReadFile(path("c.cuv")),
              QByteArray("count = 3 9900\r\n0 1.00\r\n7000 22.12\r\n16000 30.00\r\n"));
    const QString caption = editor->state().caption();

    // Another curve is filled, so the values checked next must come from the file.
    editor->model().choose(ActivateCurve(4));
    ASSERT_TRUE(editor->files().openCurve(path("c.cuv")));
    EXPECT_EQ(curve(4).points, (std::vector<CurvePoint>{{0, 1}, {7000, 22.12f}, {16000, 30}}));
    EXPECT_EQ(curve(4).limiter, QStringLiteral("9900"));
    EXPECT_EQ(sink.texts(), QStringList{kImportant});
    EXPECT_EQ(editor->state().caption(), caption);
}

TEST_F(CurveFileTest, aLimiterOf16000IsSavedAsTheNoneWord)
{
    SetUpDocument(*editor,
                  [&](Project& d) { d.curves[std::size_t(0)].limiter = QStringLiteral("16000"); });
    ASSERT_TRUE(editor->files().saveCurve(path("c.cuv")));
    EXPECT_TRUE(ReadFile(path("c.cuv")).startsWith("count = 2 none\r\n"));
}

TEST_F(CurveFileTest, shortAndBlankLinesAreSkipped)
{
    // The three lines between the points add nothing to the count; if they did, the 2 in the
    // header would no longer match and the file would be refused.
    EXPECT_TRUE(openText("count = 2 4500\r\n0 5\r\n\r\n  ignored line\r\nab\r\n16000 6\r\n"));
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, 5}, {16000, 6}}));
}

TEST_F(CurveFileTest, aWrongCountKeepsThePointsButTakesTheLabel)
{
    const auto before = curve(0).points;
    // Refusal is not without effect: with 4 points announced and 3 found, the call returns false
    // and the points stay, yet the limiter becomes 7700.
    EXPECT_FALSE(openText("count = 4 7700\r\n0 5\r\n8000 6\r\n16000 7\r\n"));
    EXPECT_EQ(curve(0).points, before);
    EXPECT_EQ(curve(0).limiter, QStringLiteral("7700"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("it says 4 points and holds 3")));
}

TEST_F(CurveFileTest, aHeaderWithoutLabelGivesTheNoneWord)
{
    // Starting from 5000 shows that opening sets the none word, rather than finding it there
    // already.
    SetUpDocument(*editor,
                  [&](Project& d) { d.curves[std::size_t(0)].limiter = QStringLiteral("5000"); });
    EXPECT_TRUE(openText("count = 2\r\n0 5\r\n16000 6\r\n"));
    EXPECT_EQ(curve(0).limiter, QStringLiteral("none"));
}

TEST_F(CurveFileTest, moreThanATableHoldsIsRefused)
{
    // The header agrees with the 501 points and the rpm ends at 500 * 30 = 15000, within the
    // graph, so the size alone is the reason to refuse.
    QByteArray text = "count = 501 none\r\n";
    for (int i = 0; i < 501; ++i)
        text += QByteArray::number(i * 30) + " 1\r\n";
    const auto before = curve(0).points;
    EXPECT_FALSE(openText(text));
    EXPECT_EQ(curve(0).points, before);
    EXPECT_TRUE(sink.messages.at(0).text.contains(QStringLiteral("more than 500 points")));
}

TEST_F(CurveFileTest, pointsOutsideTheGraphAreHeldAndToldOnce)
{
    const struct
    {
        QByteArray text;
        std::vector<CurvePoint> points;
        const char* told;
    } cases[] = {
        {"count = 2 none\r\n0 1e30\r\n16000 5\r\n", {{0, 90}, {16000, 5}}, "point 1e+30 -> 90"},
        {"count = 3 none\r\n-50 5\r\n8000 -200\r\n20000 5\r\n",
         {{0, 5}, {8000, -90}, {16000, 5}},
         "point -50 -> 0; point -200 -> -90; point 20000 -> 16000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        // Each turn expects just its own two messages; the second case joins its three changes in
        // one of them.
        sink.clear();
        ASSERT_TRUE(openText(c.text));
        EXPECT_EQ(curve(0).points, c.points);
        EXPECT_EQ(sink.texts(),
                  (QStringList{
                      kImportant,
                      QStringLiteral("%1: values outside their ranges were changed: %2.")
                          .arg(QDir::toNativeSeparators(path("in.cuv")), QLatin1String(c.told))}));
    }
}

TEST_F(CurveFileTest, aCurveAtTheEdgesOfTheGraphOpensUnchangedAndSilent)
{
    // The limits themselves are in range, and -12.5 is exact in two decimals, so the round trip
    // loses nothing.
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[std::size_t(0)].points = {{0, -90}, {8000, 90}, {16000, -12.5f}};
    });
    ASSERT_TRUE(editor->files().saveCurve(path("edge.cuv")));
    editor->model().choose(ActivateCurve(1));
    sink.clear();
    ASSERT_TRUE(editor->files().openCurve(path("edge.cuv")));
    EXPECT_EQ(curve(1).points, curve(0).points);
    EXPECT_EQ(sink.texts(), QStringList{kImportant});
}

TEST(CountLineLabel, takesTheTextAfterTheBlankPastTheCount)
{
    struct Case
    {
        const char* line;
        const char* label;
    };
    // The label is all the text after one blank past the count, inner blanks included. The
    // fallback "-" comes back when that blank is missing or the count has an extra blank before
    // it; a blank with nothing after it gives an empty label instead.
    const Case cases[] = {{"count = 2 none", "none"}, {"count = 12 15900", "15900"},
                          {"count = 2", "-"},         {"count =  2 x", "-"},
                          {"count = 2 a b", "a b"},   {"count = 2 ", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(LimiterLabelOfCountLine(c.line, QStringLiteral("-")),
                  QString::fromLatin1(c.label))
            << c.line;
}
