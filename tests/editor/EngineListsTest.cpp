/*
 * Checks how the engine catalogue becomes lists of brands and engines. The catalogue tests fill
 * the fixture's catalogue record by record and read it back through ListBrands and ListEngines,
 * with a filter whose bits 1, 2 and 4 admit categories 0, 1 and 2. The SortedList tests need no
 * catalogue: they add entries to one list, whose rows shift as new ones are sorted in, while the
 * selection has to stay on the same text.
 */
#include "EngineLists.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAllCategories = 7;

// The defaults make a record that can be listed: a tooth angle of 0 would keep it out, and
// category 0 needs filter bit 1.
CEngine Engine(int motorNr, const QString& brand, const QString& name, double tooth = 35.0,
               int category = 0)
{
    CEngine record;
    record.motor_nr = motorNr;
    record.brand = brand;
    record.engine_name = name;
    record.tooth_angle = tooth;
    record.brand_category = category;
    return record;
}

class EngineListsTest : public ::testing::Test
{
protected:
    void add(const CEngine& record) { catalogue.Insert(record); }

    EngineCatalogue catalogue;
};

TEST_F(EngineListsTest, brandsAreListedOnceInCatalogueOrder)
{
    add(Engine(10, u"Delta"_s, u"D1"_s));
    add(Engine(20, u"Alpha"_s, u"A1"_s));
    add(Engine(30, u"Delta"_s, u"D2"_s));
    add(Engine(40, u"Alpha"_s, u"A2"_s));
    add(Engine(50, u"alpha"_s, u"a3"_s)); // brands compare exactly: another brand
    EXPECT_EQ(ListBrands(catalogue, kAllCategories, false),
              (QStringList{u"Delta"_s, u"Alpha"_s, u"alpha"_s}));
}

TEST_F(EngineListsTest, brandsOfUnusableOrFilteredEnginesAreNotListed)
{
    add(Engine(10, u"Zero"_s, u"No tooth"_s, 0.0));
    add(Engine(20, u"Cat0"_s, u"E0"_s, 35.0, 0));
    add(Engine(30, u"Cat1"_s, u"E1"_s, 35.0, 1));
    add(Engine(40, u"Cat2"_s, u"E2"_s, 35.0, 2));
    add(Engine(50, u"Cat3"_s, u"E3"_s, 35.0, 3)); // no filter bit admits category 3
    add(Engine(60, u""_s, u"Nameless brand"_s));

    struct Case
    {
        int filter;
        QStringList brands;
    };
    // Category c passes when bit 1 << c is set: 5 is 1 + 4 and lists Cat0 and Cat2. Filter 15 also
    // sets bit 8, yet category 3 stays out.
    const Case cases[] = {
        {0, {}},
        {1, {u"Cat0"_s}},
        {2, {u"Cat1"_s}},
        {4, {u"Cat2"_s}},
        {5, {u"Cat0"_s, u"Cat2"_s}},
        {15, {u"Cat0"_s, u"Cat1"_s, u"Cat2"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(ListBrands(catalogue, c.filter, false), c.brands);
    }
}

TEST_F(EngineListsTest, testBrandIsListedOnlyInTestMode)
{
    add(Engine(5, u"TEST"_s, u"Bench first"_s));
    add(Engine(10, u"Alpha"_s, u"A1"_s));
    add(Engine(20, u"TEST"_s, u"Bench"_s));
    add(Engine(30, u"Beta"_s, u"B1"_s));
    add(Engine(40, u"Test"_s, u"Not the test brand"_s)); // only "TEST" exactly is hidden
    EXPECT_EQ(ListBrands(catalogue, kAllCategories, false),
              (QStringList{u"Alpha"_s, u"Beta"_s, u"Test"_s}));
    EXPECT_EQ(ListBrands(catalogue, kAllCategories, true),
              (QStringList{u"TEST"_s, u"Alpha"_s, u"Beta"_s, u"Test"_s}));
}

TEST_F(EngineListsTest, atMostAHundredBrandsAreListed)
{
    // Brands 101 to 105 find the table full and are dropped; engine 200 repeats a brand already in
    // it and must not disturb the list.
    for (int i = 1; i <= 105; ++i)
        add(Engine(i, QStringLiteral("Brand %1").arg(i), QStringLiteral("E%1").arg(i)));
    add(Engine(200, u"Brand 7"_s, u"Known brand after the table is full"_s));
    const QStringList brands = ListBrands(catalogue, kAllCategories, false);
    ASSERT_EQ(brands.size(), kMaxBrands);
    EXPECT_EQ(brands.front(), u"Brand 1"_s);
    EXPECT_EQ(brands.back(), u"Brand 100"_s);
}

TEST_F(EngineListsTest, enginesOfABrandFollowTheFilterUnlessAllAreAdmitted)
{
    add(Engine(10, u"Alpha"_s, u"A-road"_s, 35.0, 0));
    add(Engine(20, u"Alpha"_s, u"A-race"_s, 35.0, 1));
    add(Engine(30, u"Alpha"_s, u"A-zero"_s, 0.0, 0));
    add(Engine(40, u"alpha"_s, u"other brand"_s, 35.0, 0));
    add(Engine(50, u"Beta"_s, u"B1"_s, 35.0, 0));

    // With -1 the category no longer counts, but the zero tooth angle still keeps A-zero out and
    // the brand still has to match exactly.
    EXPECT_EQ(ListEngines(catalogue, u"Alpha"_s, 1), (QStringList{u"A-road"_s}));
    EXPECT_EQ(ListEngines(catalogue, u"Alpha"_s, 2), (QStringList{u"A-race"_s}));
    EXPECT_EQ(ListEngines(catalogue, u"Alpha"_s, -1), (QStringList{u"A-road"_s, u"A-race"_s}));
    EXPECT_TRUE(ListEngines(catalogue, u"Gamma"_s, -1).isEmpty());
}

TEST(SortedList, insertsIgnoringCaseAndKeepsTheSelectedEntry)
{
    SortedList list;
    list.add(u"beta"_s);
    list.add(u" none"_s);
    list.select(u" none"_s);
    for (const QString& item : {u"Charlie"_s, u"ALPHA"_s, u"alpha 2"_s, u"Beta 1"_s})
        list.add(item);
    EXPECT_EQ(list.items, (QStringList{u" none"_s, u"ALPHA"_s, u"alpha 2"_s, u"beta"_s, u"Beta 1"_s,
                                       u"Charlie"_s}));
    EXPECT_EQ(list.selectedText(), u" none"_s);

    // The entry with the leading blank sorts to row 0 and is not shifted above, so beta tests the
    // move: it sits in row 3, Aaa goes in at row 1, and the selection has to follow beta to row 4.
    EXPECT_TRUE(list.select(u"BETA"_s));
    EXPECT_EQ(list.selected, 3);
    list.add(u"Aaa"_s);
    EXPECT_EQ(list.selectedText(), u"beta"_s);
}

TEST(SortedList, selectingAnUnknownEntryKeepsTheSelection)
{
    SortedList list;
    for (const QString& item : {u"Same"_s, u"same"_s, u"Other"_s})
        list.add(item);
    EXPECT_TRUE(list.select(u"SAME"_s));
    EXPECT_EQ(list.selected, 1); // the first of the two equal entries
    // Only a whole entry matches; a prefix finds nothing.
    EXPECT_FALSE(list.select(u"Sam"_s));
    EXPECT_EQ(list.selected, 1);
    EXPECT_EQ(SortedList{}.selectedText(), QString());
}

} // namespace
