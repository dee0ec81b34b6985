// The simulated unit: its JSON unit files, how it answers reads and writes in
// both paddings, and which of the four probes of register 97 each generation
// and lock state answers.
#include "UnitSimulator.h"

#include <gtest/gtest.h>

namespace {

// Reads a unit file given as a string literal. An empty result means the file was refused, and
// then *error holds the reason, which the tests print or search.
std::optional<UnitConfig> Parse(const char* json, QString* error)
{
    return UnitConfig::FromJson(QByteArray(json), error);
}

} // namespace

// ---------------------------------------------------------------- unit files

TEST(UnitFile, aFullFileSetsTheIdentificationRegisters)
{
    QString error;
    const auto config = Parse(R"({"motor": 150, "curves": 2, "extended": true, "power_jets": 1,
                                  "shift_delay_input": true, "digital_rpm": 2400, "tooth": 27.3,
                                  "program_variant": 1, "generation": "current", "locked": false})",
                              &error);
    // ASSERT rather than EXPECT: the next line dereferences the optional, which must not happen
    // when the file was refused.
    ASSERT_TRUE(config) << error.toStdString();
    const UnitSimulator unit(*config);
    EXPECT_EQ(unit.reg(100), 150);
    EXPECT_EQ(unit.reg(101), 12); // 2 curves + 10 for the extended kind
    EXPECT_EQ(unit.reg(102), 11); // 1 output + 10 for the shift-delay input
    EXPECT_EQ(unit.reg(103), 2400);
    EXPECT_EQ(unit.reg(104), 2730); // hundredths of a degree, not 2729 from 27.3 x 100 truncated
    // The bare curve count, without the 10 that register 101 adds for the extended kind.
    EXPECT_EQ(unit.reg(105), 2);
    EXPECT_EQ(unit.reg(110), 1);
}

// With both flags false the two registers hold the counts themselves, 6 and 2, where an extended
// unit with a shift-delay input would give 16 and 12.
TEST(UnitFile, plainUnitKindsHaveNoAddedTens)
{
    QString error;
    const auto config = Parse(
        R"({"curves": 6, "extended": false, "power_jets": 2, "shift_delay_input": false})", &error);
    ASSERT_TRUE(config) << error.toStdString();
    const UnitSimulator unit(*config);
    EXPECT_EQ(unit.reg(101), 6);
    EXPECT_EQ(unit.reg(102), 2);
}

// Entry j of table t, both counted from zero, lands in register 120 + 310 * t + j. The single
// registers are applied after the tables and the curve count, so they win wherever both name the
// same register, in whatever order the file lists them.
TEST(UnitFile, tablesFillTheCurveRegistersAndRegistersComeLast)
{
    QString error;
    const auto config = Parse(R"({"tables": [[11, 12], [21]],
                                  "registers": {"121": 99, "105": 121, "2000": 7, "120": 5}})",
                              &error);
    ASSERT_TRUE(config) << error.toStdString();
    const UnitSimulator unit(*config);
    EXPECT_EQ(unit.reg(120), 5);  // the register wins over table 1, entry 0
    EXPECT_EQ(unit.reg(121), 99); // and over entry 1
    EXPECT_EQ(unit.reg(430), 21); // table 2 starts 310 registers later
    // Table 2 gives one value only; the entries after it stay 0.
    EXPECT_EQ(unit.reg(431), 0);
    EXPECT_EQ(unit.reg(105), 121); // over the value the curve count gives
    // Beyond the six tables, which end at 120 + 6 * 310 - 1 = 1979: the register list can reach
    // what no table can.
    EXPECT_EQ(unit.reg(2000), 7);
}

// The limit keeps a table out of its neighbour: a 311th value of table 1 would belong to register
// 430, the first of table 2.
TEST(UnitFile, aTableHoldsAtMost310Values)
{
    // The values 0 to 309, each equal to its own index, so a value read back also tells which
    // entry it came from.
    QByteArray values = "0";
    for (int j = 1; j < 310; ++j)
        values += ", " + QByteArray::number(j);
    QString error;
    const auto full = UnitConfig::FromJson("{\"tables\": [[], [" + values + "]]}", &error);
    ASSERT_TRUE(full) << error.toStdString();
    EXPECT_EQ(UnitSimulator(*full).reg(430 + 309), 309); // the last register of table 2
    // The same list with one value more. The message counts tables from one, so the first is
    // "table 1".
    EXPECT_FALSE(UnitConfig::FromJson("{\"tables\": [[" + values + ", 310]]}", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("table 1"))) << error.toStdString();
}

// Each file must be refused with a message that names the offending key or place. Tables and
// values are counted from one there: the "x" in [[1, "x"]] is value 2 of table 1. Seven tables are
// one too many even when all are empty.
TEST(UnitFile, refusesWhatIsNoUnit)
{
    const struct
    {
        const char* json;
        const char* errorPart;
    } cases[] = {
        {R"({"motor": 100, "colour": "red"})", "colour"},
        {R"({"generation": "future"})", "generation"},
        {R"({"registers": {"abc": 1}})", "abc"},
        {R"({"registers": {"105": "six"}})", "105"},
        {R"({"registers": {"105": 1.5}})", "105"},
        {R"({"registers": [105, 6]})", "registers"},
        {R"({"stuck_registers": {"500": "x"}})", "500"},
        {R"({"stuck_registers": 500})", "stuck_registers"},
        // A value of the wrong kind is refused, not read as the default.
        {R"({"motor": "100"})", "motor"},
        {R"({"curves": 2.5})", "curves"},
        {R"({"locked": "yes"})", "locked"},
        {R"({"extended": 1})", "extended"},
        {R"({"generation": 1})", "generation"},
        {R"({"tooth": "35"})", "tooth"},
        {R"({"tooth": -1})", "tooth"},
        {R"({"tables": [[1, "x"]]})", "table 1, value 2"},
        {R"({"tables": [[1], 7]})", "table 2"},
        {R"({"tables": {"0": [1]}})", "tables"},
        {R"({"tables": [[], [], [], [], [], [], []]})", "tables"},
        {R"([1, 2, 3])", ""},
        {R"({"motor": )", ""},
    };
    for (const auto& c : cases) {
        // Declared anew for each case, so that a message left by an earlier one cannot pass for
        // this one's.
        QString error;
        EXPECT_FALSE(Parse(c.json, &error)) << c.json;
        EXPECT_FALSE(error.isEmpty()) << c.json;
        EXPECT_TRUE(error.contains(QLatin1String(c.errorPart)))
            << c.json << ": " << error.toStdString();
    }
}

// Follows the two settings from the file to the line: an old, locked unit is silent for the read
// probe of the current generation and answers the w probe.
TEST(UnitFile, generationAndLockChooseTheAnsweredProbe)
{
    QString error;
    const auto config = Parse(R"({"generation": "old", "locked": true})", &error);
    ASSERT_TRUE(config) << error.toStdString();
    EXPECT_EQ(config->generation, UnitConfig::Generation::Old);
    EXPECT_TRUE(config->locked);
    UnitSimulator unit(*config);
    EXPECT_FALSE(unit.respond("#l  97;"));
    EXPECT_EQ(unit.respond("#w  97    0;"), QByteArray("#00;"));
}

// ---------------------------------------------------------------- reads and writes

TEST(UnitSimulator, readsAnswerInFourLowerCaseHexDigitsInBothPaddings)
{
    UnitConfig config;
    config.motorNr = 190;
    // The last register of the sixth table. Its four digits fill the number's columns, so both
    // paddings give the same frame.
    config.registers[1979] = 16383;
    UnitSimulator unit(config);
    // 190 is be in hex, filled up with zeros to four digits.
    EXPECT_EQ(unit.respond("#l 100;"), QByteArray("#00be;"));
    EXPECT_EQ(unit.respond("#l0100;"), QByteArray("#00be;"));
    EXPECT_EQ(unit.respond("#l1979;"), QByteArray("#3fff;"));
    EXPECT_EQ(unit.respond("#l 555;"), QByteArray("#0000;")); // a register never written reads 0
}

TEST(UnitSimulator, keepsWhatIsWrittenAndAnswersShort)
{
    UnitSimulator unit;
    EXPECT_EQ(unit.respond("#s 103 2000;"), QByteArray("#00;"));
    EXPECT_EQ(unit.reg(103), 2000);
    EXPECT_EQ(unit.respond("#l 103;"), QByteArray("#07d0;"));
    // A four-digit register leaves no space after the s; the value is still padded to five
    // columns.
    EXPECT_EQ(unit.respond("#s2000   12;"), QByteArray("#00;"));
    EXPECT_EQ(unit.respond("#l2000;"), QByteArray("#000c;"));
    EXPECT_EQ(unit.respond("#s 103   -5;"), QByteArray("#00;"));
    // The sign survives: the register holds -5, not 65531.
    EXPECT_EQ(unit.reg(103), -5);
}

// The write is acknowledged like any other, so only reading the register back shows that it did
// not take. The stuck value also wins over the one the same file gives under "registers": 1233, or
// 04d1, is read and not 7.
TEST(UnitSimulator, aStuckRegisterKeepsItsValueWhateverIsWritten)
{
    QString error;
    const auto config =
        Parse(R"({"registers": {"500": 7}, "stuck_registers": {"500": 1233}})", &error);
    ASSERT_TRUE(config) << error.toStdString();
    UnitSimulator unit(*config);
    EXPECT_EQ(unit.respond("#l 500;"), QByteArray("#04d1;"));
    EXPECT_EQ(unit.respond("#s 500 1234;"), QByteArray("#00;")); // the unit says nothing
    EXPECT_EQ(unit.reg(500), 1233);
    // The register next to it takes its write, so the effect is confined to the one named.
    EXPECT_EQ(unit.respond("#s 501 1234;"), QByteArray("#00;"));
    EXPECT_EQ(unit.reg(501), 1234);
}

// Silence is an empty optional, not an empty reply. The frames lack a start, an end, a number or a
// value, or use a letter or register that gets no answer.
TEST(UnitSimulator, staysSilentForWhatIsNoCommandAndLogsEverything)
{
    UnitSimulator unit;
    const QByteArray frames[] = {"#;",    "#l 100", "l 100;",  "#lxyz;",     "#s 103;",
                                 "#s10;", "#s;",    "#x 100;", "#s 103 x1;", "#r 100;"};
    for (const QByteArray& frame : frames)
        EXPECT_FALSE(unit.respond(frame)) << frame.constData();
    // Must stop the test on a mismatch, because the loop below indexes received() up to the number
    // of frames sent.
    ASSERT_EQ(unit.received().size(), std::size(frames));
    for (std::size_t i = 0; i < std::size(frames); ++i)
        EXPECT_EQ(unit.received()[i], frames[i]);
}

// A refused write gets no reply at all, unlike one to a stuck register, and leaves the old value:
// 1500, read back as 05dc.
TEST(UnitSimulator, aLockedUnitIsReadButNotWritten)
{
    UnitConfig config;
    config.locked = true;
    config.digitalRpm = 1500;
    UnitSimulator unit(config);
    EXPECT_FALSE(unit.respond("#s 103 2000;"));
    EXPECT_EQ(unit.reg(103), 1500);
    EXPECT_EQ(unit.respond("#l 103;"), QByteArray("#05dc;"));
}

// Neither the current generation's commands nor the r command for another register gets a reply.
TEST(UnitSimulator, anOldUnitAnswersNothingButItsProbe)
{
    UnitConfig config;
    config.generation = UnitConfig::Generation::Old;
    UnitSimulator unit(config);
    EXPECT_FALSE(unit.respond("#l 100;"));
    EXPECT_FALSE(unit.respond("#s 103 2000;"));
    EXPECT_FALSE(unit.respond("#r 100;"));
    // Shows that the silence above was the unit's choice and not a simulator that answers nothing.
    EXPECT_EQ(unit.respond("#r  97;"), QByteArray("#0000;"));
}

// ---------------------------------------------------------------- probes

TEST(UnitSimulator, eachGenerationAndLockStateAnswersExactlyItsProbe)
{
    // Two probes for the current generation, then two for the old one; in each pair the first is
    // for an unlocked unit and the second for a locked one. The replies below stand in the same
    // order.
    const QByteArray probes[] = {"#l  97;", "#s  97    0;", "#r  97;", "#w  97    0;"};
    const QByteArray replies[] = {"#0000;", "#00;", "#0000;", "#00;"};
    const struct
    {
        UnitConfig::Generation generation;
        bool locked;
        int answered; // index into probes
    } states[] = {
        {UnitConfig::Generation::Current, false, 0},
        {UnitConfig::Generation::Current, true, 1},
        {UnitConfig::Generation::Old, false, 2},
        {UnitConfig::Generation::Old, true, 3},
    };
    for (const auto& state : states) {
        UnitConfig config;
        config.generation = state.generation;
        config.locked = state.locked;
        UnitSimulator unit(config);
        // All four probes go to the same unit, so those it ignores must not disturb the one it
        // answers: a current, locked unit gives nothing, #00; and then nothing twice.
        for (int p = 0; p < 4; ++p) {
            const auto reply = unit.respond(probes[p]);
            if (p == state.answered)
                EXPECT_EQ(reply, replies[p]) << "state " << state.answered << ", probe " << p;
            else
                EXPECT_FALSE(reply) << "state " << state.answered << ", probe " << p;
        }
    }
}
