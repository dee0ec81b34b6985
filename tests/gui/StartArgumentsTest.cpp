/*
 * Checks how a command line, given as a list without the program's name, becomes an action, one
 * file to open, surplus files and an error text. A table compares the first three for whole
 * argument lists, and a second test pins the wording of the error.
 */
#include "StartArguments.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using Action = StartArguments::Action;

TEST(StartArguments, fileOptionsAndSurplusAreToldApart)
{
    struct Case
    {
        QStringList arguments;
        Action action;
        QString file;
        QStringList surplus;
    };
    // The help, version and refusal rows expect an empty file even where p.tbp was given, so a
    // file comes back only together with Run.
    const Case cases[] = {
        {{}, Action::Run, {}, {}},
        {{u"p.tbp"_s}, Action::Run, u"p.tbp"_s, {}},
        {{u"a.tbp"_s, u"b.cuv"_s, u"c"_s}, Action::Run, u"a.tbp"_s, {u"b.cuv"_s, u"c"_s}},
        {{u"--help"_s}, Action::PrintHelp, {}, {}},
        {{u"-h"_s, u"p.tbp"_s}, Action::PrintHelp, {}, {}},
        {{u"p.tbp"_s, u"--version"_s}, Action::PrintVersion, {}, {}},
        {{u"-v"_s}, Action::PrintVersion, {}, {}},
        // Help wins whatever the order, and over an unknown option.
        {{u"--version"_s, u"--help"_s}, Action::PrintHelp, {}, {}},
        {{u"--bogus"_s, u"--help"_s}, Action::PrintHelp, {}, {}},
        {{u"--bogus"_s, u"p.tbp"_s}, Action::Refuse, {}, {}},
        // After "--" everything is a file, and "-" is a file name.
        {{u"--"_s, u"--help"_s}, Action::Run, u"--help"_s, {}},
        {{u"-"_s}, Action::Run, u"-"_s, {}},
    };
    for (const Case& c : cases) {
        const StartArguments parsed = ParseStartArguments(c.arguments);
        const QString where = c.arguments.join(u' ');
        EXPECT_EQ(parsed.action, c.action) << where.toStdString();
        EXPECT_EQ(parsed.file, c.file) << where.toStdString();
        EXPECT_EQ(parsed.surplus, c.surplus) << where.toStdString();
    }
}

TEST(StartArguments, anUnknownOptionIsNamed)
{
    // Two options are unknown here; the error names the first, --bogus, and says nothing of -x.
    const StartArguments parsed = ParseStartArguments({u"p.tbp"_s, u"--bogus"_s, u"-x"_s});
    EXPECT_EQ(parsed.action, Action::Refuse);
    EXPECT_EQ(parsed.error, u"unknown option '--bogus' (see 'quorvel --help')"_s);
}
