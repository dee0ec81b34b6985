/*
 * Checks the loading of correction files, whose lines give an rpm and a correction beside a "count
 * = n" header, and the fall back to a flat table when a file is refused. The fixture's write puts
 * a file in its folder, and load then runs LoadCorrection on the fixture's name, curve and sink.
 * These keep their state between loads within a test. The last test gives its text straight to
 * ParseCorrection.
 */
#include "CorrectionCurve.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

const QString kMissingText = QStringLiteral(
    "The correction file corresponding with this engine wasn't found. Don't continue working "
    "with this engine type. Please contact your dealer for an update of this program. If this "
    "error keeps occuring, please contact us.");

class LoadCorrectionTest : public ::testing::Test
{
protected:
    // Goes through the member name because LoadCorrection may change it: after a refused file it
    // reads "none".
    bool load(const QString& fileName, bool report)
    {
        name = fileName;
        return LoadCorrection(folder, name, report, curve, sink);
    }
    void write(const QString& fileName, const QByteArray& text)
    {
        WriteFile(folder + fileName, text);
    }

    // Must stay declared before folder, whose initialiser calls dir.path(); members are
    // initialised in order of declaration.
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/Corrections/");
    QString name;
    CorrectionCurve curve;
    RecordingSink sink;
};

} // namespace

TEST_F(LoadCorrectionTest, loadsAValidFile)
{
    write(QStringLiteral("c.cor"), "count = 3\r\n0 0\r\n8000 2\r\n16000 2.5\r\n");
    // A point that is not in the file, so the checks below show that loading replaces the old
    // table.
    curve.points = {{1, 1}};
    EXPECT_TRUE(load(QStringLiteral("c.cor"), true));
    EXPECT_EQ(name, QStringLiteral("c.cor"));
    EXPECT_EQ(curve.point_count(), 3);
    // 4000 lies halfway from 0 to 2, and 12000 halfway from 2 to 2.5; floats hold these results
    // exactly.
    EXPECT_EQ(curve.at(4000), 1.0f);
    EXPECT_EQ(curve.at(8000), 2.0f);
    EXPECT_EQ(curve.at(12000), 2.25f);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(LoadCorrectionTest, readsNegativeCorrectionsAndAHeaderAfterData)
{
    write(QStringLiteral("c.cor"), "0 0\n1000 -1.5\ncount = 3\n16000 1\n");
    EXPECT_TRUE(load(QStringLiteral("c.cor"), true));
    EXPECT_EQ(curve.points[1], (CurvePoint{1000, -1.5f}));
}

TEST_F(LoadCorrectionTest, lineWithoutBlankGivesTheSameNumberTwice)
{
    write(QStringLiteral("c.cor"), "count = 2\n0 0\n700\n");
    EXPECT_TRUE(load(QStringLiteral("c.cor"), true));
    EXPECT_EQ(curve.points[1], (CurvePoint{700, 700}));
}

TEST_F(LoadCorrectionTest, invalidFilesFallBackToTheFlatTable)
{
    // The header's 501 agrees with the lines, so only the limit on points can refuse this file.
    const QByteArray longFile = [] {
        QByteArray text = "count = 501\n";
        for (int i = 0; i < 501; ++i)
            text += QByteArray::number(i * 10) + " 1\n";
        return text;
    }();
    struct Case
    {
        const char* what;
        QByteArray text;
    };
    // The count must equal the number of data lines: the empty line makes three against a count of
    // 2. A count of 0 that agrees is refused as well.
    const Case cases[] = {
        {"count too low", "count = 3\n0 0\n8000 2\n16000 2.5\n9000 1\n"},
        {"count too high", "count = 4\n0 0\n16000 2\n"},
        {"no header", "0 0\n16000 2\n"},
        {"empty file", ""},
        {"empty line counts as data", "count = 2\n0 0\n\n16000 2\n"},
        {"header without points", "count = 0\n"},
        {"more points than a table holds", longFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sink gathers messages over all cases, and each case expects exactly one.
        sink.clear();
        write(QStringLiteral("bad.cor"), c.text);
        curve.points = {{1, 1}};
        EXPECT_FALSE(load(QStringLiteral("bad.cor"), true));
        EXPECT_EQ(curve.points, CorrectionCurve::FlatPoints());
        EXPECT_EQ(name, QStringLiteral("none"));
        EXPECT_EQ(sink.texts(), QStringList{kMissingText});
        EXPECT_EQ(sink.messages.at(0).icon, MessageIcon::Error);
    }
}

TEST_F(LoadCorrectionTest, exactly500PointsStillLoad)
{
    // The last point is at 499 * 32 = 15968 rpm, so a table need not reach 16000 to load.
    QByteArray text = "count = 500\n";
    for (int i = 0; i < 500; ++i)
        text += QByteArray::number(i * 32) + " 0.5\n";
    write(QStringLiteral("big.cor"), text);
    EXPECT_TRUE(load(QStringLiteral("big.cor"), true));
    EXPECT_EQ(curve.point_count(), 500);
}

TEST_F(LoadCorrectionTest, reportsOnlyWhenAskedAndNeverForNone)
{
    EXPECT_FALSE(load(QStringLiteral("missing.cor"), false));
    EXPECT_FALSE(load(QStringLiteral("none"), true));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(curve.points, CorrectionCurve::FlatPoints());
    // The only one of the three loads that both asks for a report and names a real file, hence one
    // message.
    EXPECT_FALSE(load(QStringLiteral("missing.cor"), true));
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST(ParseCorrection, aLineOf298CharactersFitsOnlyTheReadBacksReader)
{
    // "0 1.5" padded with blanks to 298 characters, then its line end.
    QByteArray first("0 1.5");
    // Adds 293 blanks to the five characters; with its line end the line is 300 long.
    first.append(298 - first.size(), ' ');
    const QByteArray text = "count = 2\r\n" + first + "\r\n16000 2\r\n";
    EXPECT_FALSE(ParseCorrection(text)); // the line end is read as a third point
    // The longer read takes the line and its end in one piece, so two points match the count of 2.
    const auto points = ParseCorrection(text, kReadBackCorrectionLineRead);
    ASSERT_TRUE(points);
    EXPECT_EQ(*points, (std::vector<CurvePoint>{{0, 1.5f}, {16000, 2}}));
}
