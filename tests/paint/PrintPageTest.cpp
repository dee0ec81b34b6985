/*
 * Checks the printed curve sheet and project sheet in two ways: by making a PDF and reading its
 * words back, and by painting a page into an image and looking at its pixels. The fixture fills
 * one project with six curves, and both ways print that same project and view, so a test changes
 * those fields first and prints afterwards. Tests that read a PDF skip when no reader is
 * available; the pixel tests run without one. Text searches rely on blanks around the words, pixel
 * searches on a white background.
 */
#include "PrintPage.h"
#include "CurveColours.h"
#include "PdfText.h"
#include "TestSupport.h"
#include "TextSnippets.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QRegularExpression>

namespace {

// A project of six curves on engine "Régate 300", tooth 42.5:
//   curve 1  3 points, limiter 12000      curve 2  500 points, the none word
//   curve 3  31 points, German none word  curve 4  30 points, limiter 9000
//   curve 5  2 points                     curve 6  2 points, negative
class PrintPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test writes its PDF to a
        // folder that does not exist.
        ASSERT_TRUE(dir.isValid());
        fileName = QStringLiteral("p.tbp");
        project.engine_name = QStringLiteral("Régate 300");
        project.curve_count = 6;
        project.expert.tooth_angle = 42.5f;
        project.expert.program_variant = 1;
        // Nine steps of 5 degrees reach the top of the scale at 45, which is why the curve sheet
        // is searched for "0.0°" and "45.0°".
        project.angle_scale = {-2.0f, 4.0f, 5.0f, 9, 45.0f};
        setCurve(0, {{0, 5}, {8000, 30.25f}, {16000, 28}}, QStringLiteral("12000"));
        setCurve(1, Ramp(500, 10.0f), QStringLiteral("none"));
        setCurve(2, Ramp(31, 5.0f), SnippetsFor(2).noneWord);
        setCurve(3, Ramp(30, 3.0f), QStringLiteral("9000"));
        setCurve(4, {{0, 1}, {16000, 1}}, QStringLiteral("none"));
        setCurve(5, {{0, -1.5f}, {16000, -0.25f}}, QStringLiteral("none"));
    }

    // Points 32 rpm apart, each a hundredth of a degree above the last, so
    // that every row of a table is a text of its own.
    static std::vector<CurvePoint> Ramp(int count, float from)
    {
        // With 500 points the last speed is 499 * 32 = 15968, still below the 16000 at which the
        // short curves end. The advance then has risen by 4.99, from 10.00 to 14.99.
        std::vector<CurvePoint> points;
        for (int i = 0; i < count; ++i)
            points.push_back({float(i * 32), from + 0.01f * float(i)});
        return points;
    }

    // Also makes the curve visible, so each curve set up here is shown until a test hides it. The
    // index k counts from 0, while the printed titles count from 1.
    void setCurve(int k, std::vector<CurvePoint> points, const QString& limiter)
    {
        IgnitionCurve& curve = project.curves[std::size_t(k)];
        curve.points = std::move(points);
        curve.limiter = limiter;
        shown.visible[std::size_t(k)] = true;
    }

    // Calls that give no name share one path in the temporary folder, so read a sheet back before
    // printing the next. The check of the first bytes does not stop the test: the file is written
    // even when it fails.
    QString pdf(PrintSheet sheet, const char* name = "sheet.pdf")
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        const QByteArray bytes = SheetPdf({project, shown, fileName}, sheet,
                                          QStringLiteral("Quorvel 1.0 - test"), kPrinted);
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        WriteFile(path, bytes);
        return path;
    }

    // The drawn text with a blank before and after, for whole-word searches.
    QString text(PrintSheet sheet)
    {
        return QLatin1Char(' ') + PdfText(pdf(sheet)) + QLatin1Char(' ');
    }

    // Paints through PaintSheetPage straight into pixels, without a PDF. The page index counts
    // from 0. A new QImage holds undefined pixels, so the white fill has to come before painting;
    // InkBounds takes whatever is not white for ink.
    QImage render(PrintSheet sheet, QSize size, int page = 0) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintSheetPage(painter, QRectF(QPointF(), QSizeF(size)), {project, shown, fileName}, sheet,
                       page, kPrinted);
        return image;
    }

    // A fixed print date lets the footer test compare a whole line literally, whatever day the
    // tests run.
    static inline const QDate kPrinted{2026, 3, 7};
    QTemporaryDir dir;
    Project project;
    ProjectView shown;
    QString fileName;
};

// Every point of a curve, as its table row ("32 10.01"), in the text.
void ExpectRows(const QString& text, const IgnitionCurve& curve)
{
    // The format has to match the printed table: speed as a whole number, advance with two
    // decimals. The blanks at both ends keep the row "32 10.01" from being found inside a longer
    // number such as "1632 10.01".
    for (const CurvePoint& point : curve.points) {
        const QString row =
            QStringLiteral(" %1 %2 ").arg(qRound(point.rpm)).arg(point.advance, 0, 'f', 2);
        EXPECT_TRUE(text.contains(row)) << "missing row" << row.toStdString();
    }
}

// Counts whole words or phrases only: "5.0°" is not found in "25.0°". QString::count also counts
// overlapping matches, so two equal words that share the blank between them count as two.
int Count(const QString& text, const QString& word)
{
    return int(text.count(QLatin1Char(' ') + word + QLatin1Char(' ')));
}

// The smallest rectangle around every pixel that is not pure white, pale edge pixels included.
// Uniting with the initial null rectangle gives the other one, so the first ink pixel starts the
// bounds; a blank image returns an empty rectangle.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

TEST_F(PrintPageTest, curveSheetPrintsItsHeadingsGraphScaleAndEveryTableBlock)
{
    if (!PdfReaderAvailable())
        GTEST_SKIP() << kNoPdfReader;
    struct Case
    {
        int curve;
        int blocks;
        int pages;
    };
    // 3 points, 500 points (17 blocks over three pages), 31 points (one row
    // in the second block), 30 points (the second block has headings only).
    for (const Case c : {Case{0, 1, 1}, Case{1, 17, 3}, Case{2, 2, 1}, Case{3, 2, 1}}) {
        // The index is 0-based but the sheet prints it 1-based, hence the + 1 in the expected
        // header.
        shown.active_curve = c.curve;
        const QString path = pdf(PrintSheet::Curve);
        const QString t = QLatin1Char(' ') + PdfText(path) + QLatin1Char(' ');
        EXPECT_TRUE(t.contains(
            QStringLiteral(" filename: p.tbp Tooth: 42.50 Active curve: %1 ").arg(c.curve + 1)))
            << t.left(200).toStdString();
        // Each table block has its own pair of headings, so counting the headings counts the
        // blocks: 500 points at 30 rows a block give 16 full blocks and one of 20 rows, 17 in all.
        EXPECT_EQ(Count(t, QStringLiteral("RPM degree")), c.blocks) << c.curve;
        EXPECT_EQ(PdfWords(path).pages, c.pages) << c.curve;
        ExpectRows(t, project.curves[std::size_t(c.curve)]);
        // At least one, not exactly one: a number on the speed axis can also be a speed in the
        // table, as 8000 is for curve 1.
        for (const char* label : {"0", "2000", "8000", "16000", "0.0°", "45.0°"})
            EXPECT_GE(Count(t, QString::fromUtf8(label)), 1) << label;
    }
    // 30 points: nothing under the second block's headings.
    shown.active_curve = 3;
    const PdfLayout layout = PdfWords(pdf(PrintSheet::Curve));
    std::vector<QRectF> headings;
    for (const PdfWord& word : layout.words) {
        if (word.text == QLatin1String("RPM"))
            headings.push_back(word.box);
    }
    ASSERT_EQ(headings.size(), 2u);
    // Takes a word for a row when its left edge is within 1 point of the heading's and its centre
    // lies below the heading. Pages are not compared, which works because 30 points fit on a
    // single page.
    const auto rowsUnder = [&](const QRectF& heading) {
        int rows = 0;
        for (const PdfWord& word : layout.words)
            rows += std::abs(word.box.left() - heading.left()) < 1.0 &&
                    word.box.center().y() > heading.bottom();
        return rows;
    };
    EXPECT_EQ(rowsUnder(headings[0]), 30);
    EXPECT_EQ(rowsUnder(headings[1]), 0);
}

TEST_F(PrintPageTest, advanceScaleOfHalfStepsReadsHalfDegrees)
{
    if (!PdfReaderAvailable())
        GTEST_SKIP() << kNoPdfReader;
    // Ten steps of 2.5 degrees reach 25, so the three values have to change together. The ninth
    // label is 22.5.
    project.angle_scale.grid_step = 2.5f;
    project.angle_scale.step_count = 10;
    project.angle_scale.axis_top = 25.0f;
    const QString t = text(PrintSheet::Curve);
    // Exactly one match is possible here because the table prints advances without a degree sign,
    // so only the scale can supply these words.
    for (const char* label : {"0.0°", "2.5°", "5.0°", "22.5°", "25.0°"})
        EXPECT_EQ(Count(t, QString::fromUtf8(label)), 1) << label;
    // A step cut to whole degrees would put 2.0° where 2.5° belongs.
    EXPECT_EQ(Count(t, QStringLiteral("2.0°")), 0);
}

TEST_F(PrintPageTest, limiterTitlesNameTheLabelAndNoneInAnyLanguage)
{
    if (!PdfReaderAvailable())
        GTEST_SKIP() << kNoPdfReader;
    // Curve 3 holds the German word in the project, yet its title has to read "none" like that of
    // curve 2.
    const QString t = text(PrintSheet::Project);
    for (const char* title :
         {" Curve 1 (limiter: 12000) ", " Curve 2 (limiter: none) ", " Curve 3 (limiter: none) ",
          " Curve 4 (limiter: 9000) ", " Curve 6 (limiter: none) "})
        EXPECT_TRUE(t.contains(QString::fromLatin1(title))) << title;
    // The 500 points of curve 2 need nine blocks on this sheet, but the title is repeated per band
    // and not per block, so five are expected.
    EXPECT_EQ(Count(t, QStringLiteral("Curve 2 (limiter: none)")), 5) << "one in each band";
    shown.active_curve = 2;
    EXPECT_TRUE(text(PrintSheet::Curve).contains(QStringLiteral(" Curve 3 (limiter: none) ")));
}

TEST_F(PrintPageTest, projectSheetSummarisesJetsShiftDelayAndProgramInBothStates)
{
    if (!PdfReaderAvailable())
        GTEST_SKIP() << kNoPdfReader;
    struct Case
    {
        bool jets;
        int gearing;
        int variant;
        const char* jetLine;
        const char* shiftLine;
        const char* program;
    };
    // The first row has everything switched on, the second everything off. The times and speeds
    // stay set in both, so the second also shows that stored values are not printed once their
    // option is off.
    const Case cases[] = {
        {true, 1, 1, " Dorod Ora active V1 on: 3000 V1 off: 4000 V2 on: 5000 V2 off: 6000 ",
         " Active Shift Delay: 80 ms ", " Using accurate CDI-program "},
        {false, 0, 0, " No power jet used or available ", " No Shift Delay used or available ",
         " Using low latency CDI-program "},
    };
    project.v = {3000, 4000, 5000, 6000};
    project.w = {7000, 8000, 9000, 9500};
    project.gear_time = 80; // printed only while the shift delay is on
    for (const Case& c : cases) {
        project.power_jet_available = c.jets;
        project.gearing = c.gearing;
        project.expert.program_variant = c.variant;
        const QString t = text(PrintSheet::Project);
        EXPECT_TRUE(t.startsWith(QStringLiteral(" Motor brand: Régate 300 filename: p.tbp ")))
            << t.left(100).toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral(" Tooth: 42.50 Number of curves: 6") +
                               QString::fromLatin1(c.program)))
            << c.program;
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.jetLine))) << c.jetLine;
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.shiftLine))) << c.shiftLine;
        // Searched without blanks, so it would be found inside a longer word too. 7000 is set
        // above and must not be printed in either state.
        EXPECT_FALSE(t.contains(QStringLiteral("7000")));
    }
}

TEST_F(PrintPageTest, projectSheetTablesAreTheCurvesInUse)
{
    if (!PdfReaderAvailable())
        GTEST_SKIP() << kNoPdfReader;
    // Curves 2 to 6 keep their points and stay visible; only the count takes them off the sheet.
    project.curve_count = 1;
    const QString t = text(PrintSheet::Project);
    EXPECT_TRUE(t.contains(QStringLiteral(" Curve 1 (limiter: 12000) ")));
    EXPECT_FALSE(t.contains(QStringLiteral(" Curve 2 ")));
    EXPECT_TRUE(t.contains(QStringLiteral(" Number of curves: 1 ")));

    project.curve_count = 6;
    const QString all = text(PrintSheet::Project);
    for (const IgnitionCurve& curve : project.curves)
        ExpectRows(all, curve);
}

// The tables overlapped each other and ran off the page where a curve had
// many points; now no two texts share a place and all lie on the paper.
TEST_F(PrintPageTest, noTextOverlapsAnotherOrLeavesThePage)
{
    if (!PdfReaderAvailable())
        GTEST_SKIP() << kNoPdfReader;
    // 130 points make five blocks on the curve sheet, as many as its first page holds, and three
    // on the project sheet, which already needs a second page. Curve 2, with 500 points, covers
    // the long tables.
    project.curves[0].points = Ramp(130, 20.0f);
    for (PrintSheet sheet : {PrintSheet::Curve, PrintSheet::Project}) {
        for (int active : {0, 1}) {
            shown.active_curve = active;
            const PdfLayout layout = PdfWords(pdf(sheet));
            const QRectF paper(0, 0, 595, 842); // A4 in points
            std::vector<PdfWord> words;
            for (const PdfWord& word : layout.words) {
                EXPECT_TRUE(paper.contains(word.box)) << word.text.toStdString();
                if (word.text != QLatin1String("______")) // underlines its title
                    words.push_back(word);
            }
            for (std::size_t i = 0; i < words.size(); ++i) {
                // Shrinking one box by 0.3 point on each side forgives neighbours that touch or
                // overlap by a hair. Starting j after i compares each pair once, and words on
                // different pages never clash.
                const QRectF a = words[i].box.adjusted(0.3, 0.3, -0.3, -0.3);
                for (std::size_t j = i + 1; j < words.size(); ++j) {
                    EXPECT_FALSE(words[i].page == words[j].page && a.intersects(words[j].box))
                        << words[i].text.toStdString() << " and " << words[j].text.toStdString();
                }
            }
        }
    }
}

// The two targets have the same shape and differ by a factor of two, so size and left margin of
// the ink have to double. The few pixels of tolerance take up rounding at the edges.
TEST_F(PrintPageTest, thePageIsDrawnAndScaledWholeToTheTarget)
{
    for (PrintSheet sheet : {PrintSheet::Curve, PrintSheet::Project}) {
        const QImage small = render(sheet, {600, 850});
        const QImage large = render(sheet, {1200, 1700});
        const QRect a = InkBounds(small);
        const QRect b = InkBounds(large);
        ASSERT_FALSE(a.isEmpty());
        EXPECT_GT(a.width(), 300) << "the page is not blank";
        EXPECT_NEAR(b.width(), 2 * a.width(), 6);
        EXPECT_NEAR(b.height(), 2 * a.height(), 6);
        EXPECT_NEAR(b.left(), 2 * a.left(), 6);

        // A wide target keeps the page's shape: it is centred, not stretched.
        const QRect wide = InkBounds(render(sheet, {2400, 850}));
        // The height is still 850, so the ink keeps its width. A page at most 600 wide, centred in
        // 2400, leaves at least 900 on either side, well past the 800 asked for.
        EXPECT_NEAR(wide.width(), a.width(), 4);
        EXPECT_GT(wide.left(), 800);
    }
    // The blue tooth line and the red limit line of the curve sheet.
    const QImage image = render(PrintSheet::Curve, {1200, 1700});
    // A pixel counts only when one channel leads both others by more than 60. Black, white and
    // grey have equal channels and magenta has red and blue alike, so none of them is counted.
    int red = 0;
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
            blue += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 200);
}

TEST_F(PrintPageTest, furtherPagesHoldOnlyTheRestOfTheTables)
{
    shown.active_curve = 1;
    // Fatal on purpose: the page indexes 2 and 3 below mean "last" and "one past the end" only
    // when there are three pages.
    ASSERT_EQ(SheetPageCount({project, shown, fileName}, PrintSheet::Curve), 3);
    const QImage first = render(PrintSheet::Curve, {600, 850}, 0);
    const QImage last = render(PrintSheet::Curve, {600, 850}, 2);
    // The tables of a further page start at the top, where the first page has its header and
    // graph, so its ink may not begin noticeably lower.
    EXPECT_LT(InkBounds(last).top(), InkBounds(first).top() + 5);
    // A page index past the end paints nothing at all, not even the footer.
    const QImage none = render(PrintSheet::Curve, {600, 850}, 3);
    EXPECT_TRUE(InkBounds(none).isEmpty());
}

// Continuation pages carried only curve titles: a page that got separated
// could not be told apart. Every page now ends naming the sheet and itself.
TEST_F(PrintPageTest, everyPageEndsWithTheSheetsNameDateAndPageNumber)
{
    if (!PdfReaderAvailable())
        GTEST_SKIP() << kNoPdfReader;
    shown.active_curve = 1; // 500 points: three pages
    const PdfLayout layout = PdfWords(pdf(PrintSheet::Curve));
    ASSERT_EQ(layout.pages, 3);
    for (int page = 0; page < layout.pages; ++page) {
        // Found in one pass whatever order the words come in. A word lying wholly below the line
        // held so far starts a new line, one that overlaps it in height joins, and one wholly
        // above is dropped. With a line at 100 to 110, a word at 120 to 130 replaces it and one at
        // 80 to 90 is ignored.
        std::vector<PdfWord> last; // the words of the page's lowest line, left to right
        for (const PdfWord& word : layout.words) {
            if (word.page != page)
                continue;
            if (!last.empty() && word.box.top() > last.front().box.bottom())
                last.clear();
            if (last.empty() || word.box.bottom() >= last.front().box.top())
                last.push_back(word);
        }
        std::sort(last.begin(), last.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        QStringList line;
        for (const PdfWord& word : last)
            line << word.text;
        EXPECT_EQ(line.join(QLatin1Char(' ')),
                  QStringLiteral("filename: p.tbp Motor brand: Régate 300 2026-03-07 page %1 of 3")
                      .arg(page + 1));
    }
}

// The curves printed as hairlines and curve 6 in pure yellow, pale on paper.
// At 10 pixels a millimetre a curve line is now at least 0.35 mm thick.
TEST_F(PrintPageTest, curvesPrintWithHeavyPensAndTheYellowCurveDarker)
{
    // Limits rather than an exact colour, so that slightly blended pixels still count while pale
    // edge pixels do not.
    const auto isMagenta = [](QColor c) {
        return c.red() > 150 && c.green() < 110 && c.blue() > 150;
    };
    for (PrintSheet sheet : {PrintSheet::Curve, PrintSheet::Project}) {
        shown.active_curve = 4; // flat at 1°, magenta
        // Hiding the other curves leaves one flat line, whose vertical run of pixels is its
        // thickness; on a sloping line the run would come out longer.
        for (int k = 0; k < kCurveCount; ++k)
            shown.visible[std::size_t(k)] = k == 4;
        const QImage image = render(sheet, {1900, 2800}); // 10 pixels a millimetre
        int thickest = 0;
        for (int x = 400; x < 1400; x += 50) {
            int run = 0;
            for (int y = 0; y < image.height(); ++y) {
                run = isMagenta(image.pixelColor(x, y)) ? run + 1 : 0;
                thickest = std::max(thickest, run);
            }
        }
        // 0.35 mm is 3.5 pixels at this size, so 4 is the next whole run.
        EXPECT_GE(thickest, 4) << "sheet " << int(sheet);
    }

    // Only index 4 is still visible after the loop above, so curve 6 is asked for here just by
    // being active. It is laid flat at 20 degrees, away from its negative values.
    shown.active_curve = 5;
    project.curves[5].points = {{0, 20}, {16000, 20}};
    const QImage image = render(PrintSheet::Curve, {1900, 2800});
    int pale = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pale means close to pure yellow, with red and green both above 230. Dark allows
            // green only between 110 and 200, so no pixel can count as both.
            pale += c.red() > 230 && c.green() > 230 && c.blue() < 100;
            dark += c.red() > 150 && c.green() > 110 && c.green() < 200 && c.blue() < 60;
        }
    }
    EXPECT_EQ(pale, 0);
    EXPECT_GT(dark, 1000);
}
