// The manual page of quorvel-cli keeps up with the tool: every command and
// option that the --help texts name is described there.
#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>

namespace {

// The names listed under "groups:" and "commands:" of a help text.
QStringList ListedNames(const QString& help)
{
    QStringList names;
    bool inList = false;
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        if (line == QLatin1String("groups:") || line == QLatin1String("commands:")) {
            inList = true;
            continue;
        }
        static const QRegularExpression entry(QStringLiteral("^  ([a-z][a-z-]*)\\b"));
        const auto match = entry.match(line);
        if (inList && match.hasMatch())
            names << match.captured(1);
        else
            inList = false;
    }
    return names;
}

QString Help(QStringList command)
{
    command << QStringLiteral("--help");
    const CliRun run = RunCli(command);
    EXPECT_EQ(run.status, 0) << command.join(QLatin1Char(' ')).toStdString();
    return QString::fromUtf8(run.out);
}

// What the manual says, as text: roff writes a hyphen as "\-".
QString ManualText()
{
    return QString::fromUtf8(ReadFile(QStringLiteral(QUORVEL_MAN_DIR "/quorvel-cli.1")))
        .replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

} // namespace

TEST(ManPage, describesEveryCommandAndOptionOfTheHelpTexts)
{
    const QString manual = ManualText();
    ASSERT_FALSE(manual.isEmpty());
    const QString top = Help({});
    const QStringList topNames = ListedNames(top);
    ASSERT_GE(topNames.size(), 7) << top.toStdString();

    QStringList helps{top};
    QStringList commands; // as the manual writes them
    for (const QString& name : topNames) {
        const QString help = Help({name});
        helps << help;
        const QStringList inGroup = ListedNames(help);
        if (inGroup.isEmpty())
            commands << QStringLiteral("quorvel-cli ") + name;
        for (const QString& command : inGroup) {
            commands << name + QLatin1Char(' ') + command;
            helps << Help({name, command});
        }
    }
    for (const QString& command : commands)
        EXPECT_TRUE(manual.contains(command)) << "not in the manual: " << command.toStdString();

    QSet<QString> options;
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    for (const QString& help : helps) {
        for (const auto& match : option.globalMatch(help))
            options.insert(match.captured());
    }
    EXPECT_TRUE(options.contains(QStringLiteral("--unit-file")));
    for (const QString& name : options)
        EXPECT_TRUE(manual.contains(name)) << "not in the manual: " << name.toStdString();

    // Every exit status of the tool's help.
    EXPECT_TRUE(manual.contains(QStringLiteral(".SH EXIT STATUS")));
    for (const char* status : {".B 0\n", ".B 1\n", ".B 2\n", ".B 3\n"})
        EXPECT_TRUE(manual.contains(QString::fromLatin1(status))) << status;
}
