/*
 * Checks how semicolon-separated catalogue text becomes engine records, and how the scrambled
 * catalogue file is read back. Most tests pass text to Parse, then look at the records, the
 * messages in the sink and the report's counts. A field that a line lacks takes its value from the
 * line before, so the order of lines in a test's text matters. The last two tests work on raw
 * bytes and files and parse nothing.
 */
#include "CatalogueFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

struct Parsed
{
    EngineCatalogue catalogue;
    RecordingSink sink;
    CatalogueParseReport report;
};

// Each call starts from a new catalogue and sink, so inherited values and messages can come only
// from the text given.
std::unique_ptr<Parsed> Parse(const QByteArray& text)
{
    auto parsed = std::make_unique<Parsed>();
    parsed->report = ParseCatalogue(text, parsed->catalogue, parsed->sink);
    return parsed;
}

// Collects the numbers in the order forEach visits them and does not sort, so a comparison checks
// the walking order too.
std::vector<int> MotorNumbers(const EngineCatalogue& catalogue)
{
    std::vector<int> numbers;
    catalogue.forEach([&](const CEngine& record) { numbers.push_back(record.motor_nr); });
    return numbers;
}

// All fourteen fields, without a line end: each test adds its own, and later lines can inherit
// from a full record.
const QByteArray kLine = "150;Norta;RS 125;35;rs.cor;1;1.5;12;2500;1;2;e1;e2;e3";

} // namespace

TEST(ParseCatalogue, readsEveryFieldOfALine)
{
    auto p = Parse(kLine + "\n");
    ASSERT_EQ(p->catalogue.size(), 1);
    const CEngine& r = *p->catalogue.findByMotorNr(150);
    EXPECT_EQ(r.brand, QStringLiteral("Norta"));
    EXPECT_EQ(r.engine_name, QStringLiteral("RS 125"));
    EXPECT_EQ(r.tooth_angle, 35.0);
    EXPECT_EQ(r.correction_name, QStringLiteral("rs.cor"));
    EXPECT_EQ(r.program_variant, 1.0);
    EXPECT_EQ(r.offset_angle, 1.5);
    EXPECT_EQ(r.option_flags, 12);
    EXPECT_EQ(r.digital_start_rpm, 2500);
    EXPECT_EQ(r.limiter_mode, 1);
    EXPECT_EQ(r.brand_category, 2);
    EXPECT_EQ(r.extra1, QStringLiteral("e1"));
    EXPECT_EQ(r.extra3, QStringLiteral("e3"));
    EXPECT_TRUE(p->sink.messages.empty());
}

TEST(ParseCatalogue, keepsACarriageReturnInTheLastField)
{
    // Only the line feed ends a line, so the carriage return before it stays as data in extra3.
    auto p = Parse(kLine + "\r\n");
    EXPECT_EQ(p->catalogue.findByMotorNr(150)->extra3, QStringLiteral("e3\r"));
}

TEST(ParseCatalogue, walksInMotorNumberOrderWithTheLastDuplicateWinning)
{
    auto p = Parse("300;C;c;35\n100;A;a;35\n200;B;b;35\n100;A2;a2;40\n");
    EXPECT_EQ(MotorNumbers(p->catalogue), (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(p->catalogue.findByMotorNr(100)->brand, QStringLiteral("A2"));
    EXPECT_EQ(p->catalogue.findByMotorNr(100)->tooth_angle, 40.0);
}

TEST(ParseCatalogue, missingTrailingFieldsKeepThePreviousLinesValues)
{
    // The second line stops after its eleventh field: brand_category is its own 1, not the 2
    // before it, while the extras come from motor 150.
    auto p = Parse(kLine + "\n160;Other;X;40;none;0;0;1;900;0;1\n");
    const CEngine& r = *p->catalogue.findByMotorNr(160);
    EXPECT_EQ(r.brand_category, 1);
    EXPECT_EQ(r.extra1, QStringLiteral("e1"));
    EXPECT_EQ(r.extra3, QStringLiteral("e3"));
}

TEST(ParseCatalogue, emptyLinesAndFilesChangeNothing)
{
    auto p = Parse(kLine + "\n\n\n");
    EXPECT_EQ(p->catalogue.size(), 1);
    EXPECT_TRUE(p->sink.messages.empty());
    auto empty = Parse("");
    EXPECT_TRUE(empty->catalogue.isEmpty());
    EXPECT_TRUE(empty->sink.messages.empty());
}

TEST(ParseCatalogue, aLineEndingInSemicolonHasNoEmptyFieldAfterIt)
{
    // With "30;" the line has four fields and correction_name is inherited; with "30;;" a fifth
    // field exists, and being empty it replaces the inherited name.
    auto p = Parse(kLine + "\n170;B;n;30;\n");
    EXPECT_EQ(p->catalogue.findByMotorNr(170)->correction_name, QStringLiteral("rs.cor"));
    auto q = Parse(kLine + "\n170;B;n;30;;\n");
    EXPECT_EQ(q->catalogue.findByMotorNr(170)->correction_name, QString());
}

TEST(ParseCatalogue, zeroAndNegativeMotorNumbersAreNeverWalked)
{
    // Motor number 0 overwrites the sentinel record, which the walk passes over; -5 is not walked
    // either.
    auto p = Parse("0;Z;zero;35\n-5;N;negative;35\n10;A;a;35\n");
    EXPECT_EQ(MotorNumbers(p->catalogue), (std::vector<int>{10}));
    EXPECT_EQ(p->catalogue.sentinel().engine_name, QStringLiteral("zero"));
}

TEST(ParseCatalogue, sentinelStartsAsNone)
{
    EngineCatalogue catalogue;
    EXPECT_EQ(catalogue.sentinel().motor_nr, 0);
    EXPECT_EQ(catalogue.sentinel().brand, QStringLiteral("none"));
    EXPECT_EQ(catalogue.sentinel().extra3, QStringLiteral("none"));
    EXPECT_EQ(catalogue.sentinel().tooth_angle, 0.0);
}

TEST(ParseCatalogue, unreadableIntegerSaysErrorAndLoadingGoesOn)
{
    // The x stands in option_flags. A bad integer reads as 0 and its record is kept, unlike a bad
    // real, which costs the whole line.
    auto p = Parse("120;A;a;35;none;0;0;x;900;0;0\n130;B;b;35\n");
    EXPECT_EQ(p->sink.texts(), QStringList{QStringLiteral("error")});
    EXPECT_EQ(p->catalogue.findByMotorNr(120)->option_flags, 0);
    EXPECT_NE(p->catalogue.findByMotorNr(130), nullptr);
    EXPECT_EQ(p->report.unreadableIntegers, 1);
}

TEST(ParseCatalogue, unreadableRealNamesTheFieldAndLineAndSkipsOnlyThatLine)
{
    auto p = Parse("120;A;a;35;none;0;0;1\n130;B;b;abc;none;0;0;2\n140;C;c;40\n");
    ASSERT_EQ(p->sink.messages.size(), 1u);
    EXPECT_EQ(p->sink.messages[0].text,
              QStringLiteral("Catalogue line 2 was skipped: convertToDouble(\"abc\")"));
    EXPECT_EQ(p->sink.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(p->catalogue.findByMotorNr(130), nullptr);
    // The skipped line leaves nothing behind for the next one to inherit.
    EXPECT_EQ(p->catalogue.findByMotorNr(140)->option_flags, 1);
    EXPECT_EQ(p->catalogue.findByMotorNr(140)->brand, QStringLiteral("C"));
}

TEST(ParseCatalogue, cutsOverlongLinesWithoutLosingTheNextOne)
{
    const QByteArray longName(2000, 'n');
    auto p = Parse("120;A;" + longName + ";35\n130;B;b;35\n");
    // "120;A;" takes six characters of the limit, which leaves the rest for the name; the tail of
    // the cut line is dropped, not read as a line.
    EXPECT_EQ(p->catalogue.findByMotorNr(120)->engine_name.size(), kMaxCatalogueLine - 6);
    EXPECT_NE(p->catalogue.findByMotorNr(130), nullptr);
    EXPECT_EQ(p->report.cutLines, 1);
}

TEST(ParseCatalogue, aFloodOfBadFieldsShowsBoundedMessages)
{
    QByteArray text;
    for (int i = 0; i < 100; ++i)
        text += "x;A;a;35\n";
    auto p = Parse(text);
    EXPECT_EQ(p->report.unreadableIntegers, 100);
    // Ten errors are shown and one closing message counts the other 90, while the report still
    // counts all 100.
    EXPECT_EQ(p->sink.messages.size(), 11u);
    EXPECT_EQ(p->sink.messages.back().text,
              QStringLiteral("90 more catalogue errors were not shown."));
}

TEST(ParseCatalogue, keepsLatin1NamesByteForByte)
{
    // Byte e9 alone is é in Latin-1 but not valid UTF-8, so the names must be decoded as Latin-1
    // to survive the way back to bytes.
    auto p = Parse("120;Val\xe9;R\xe9gate;35\n");
    const CEngine& r = *p->catalogue.findByMotorNr(120);
    EXPECT_EQ(r.engine_name, QStringLiteral("R\u00e9gate"));
    EXPECT_EQ(r.engine_name.toLatin1(), QByteArray("R\xe9gate"));
}

TEST(ScrambleCatalogue, isItsOwnInverseAndUsesTheKeyFromTheFirstByte)
{
    const QByteArray plain = "120;A;a;35\n";
    const QByteArray scrambled = ScrambleCatalogue(plain, "ABCDEFGH");
    // The key's eight bytes repeat over the text by exclusive or: byte 0 and byte 8 both meet 'A',
    // and a second pass with the same key restores the plain text.
    EXPECT_EQ(char(scrambled[0]), char('1' ^ 'A'));
    EXPECT_EQ(char(scrambled[8]), char(plain[8] ^ 'A'));
    EXPECT_EQ(ScrambleCatalogue(scrambled, "ABCDEFGH"), plain);
    EXPECT_EQ(BuildCatalogueKey().size(), 8u);
}

TEST(LoadCatalogueFile, unscramblesAFileAndReportsAMissingOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvel.eHmd"));
    WriteFile(path, ScrambleCatalogue("120;A;a;35\n", BuildCatalogueKey()));
    RecordingSink sink;
    EXPECT_EQ(LoadCatalogueFile(path, sink), QByteArray("120;A;a;35\n"));
    EXPECT_TRUE(sink.messages.empty());

    // The sink is still empty here, so the text compared below comes from the missing file alone.
    EXPECT_FALSE(LoadCatalogueFile(dir.filePath(QStringLiteral("gone.eHmd")), sink));
    EXPECT_EQ(sink.texts(),
              QStringList{QStringLiteral(
                  "could not open the database file\nplease reinstall this software package!")});
}
