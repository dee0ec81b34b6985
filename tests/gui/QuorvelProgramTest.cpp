// The real program's command line, as a shell or a desktop starts it.
#include "TestSystem.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>

namespace {

struct ProgramRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs quorvel with no display at all unless a platform is given: what needs
// no window must not need a display either.
ProgramRun RunQuorvel(const QStringList& arguments, const QString& platform = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORVEL_GUI), arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000)) {
        // Not started, or not ended within the minute: said, and not waited for.
        run.err = "quorvel " + arguments.join(u' ').toLocal8Bit() + ": " +
                  process.errorString().toLocal8Bit();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = TextAsRead(process.readAllStandardOutput());
    run.err = TextAsRead(process.readAllStandardError());
    return run;
}

// The subsystem a Windows program's header names, or 0 for a file that is
// no Windows program: 2 for a window's program, 3 for a console's.
int WindowsSubsystemOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(4096);
    auto number = [&](qsizetype at, int bytes) {
        qint64 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value * 256 + quint8(head.at(at + i));
        return value;
    };
    if (head.size() < 0x40 || !head.startsWith("MZ"))
        return 0;
    const qsizetype pe = qsizetype(number(0x3c, 4));
    // The signature, the file header (20 bytes), then the optional header's subsystem at 68.
    if (pe + 24 + 70 > head.size() || head.mid(pe, 4) != QByteArray("PE\0\0", 4))
        return 0;
    return int(number(pe + 24 + 68, 2));
}

} // namespace

// Started from the desktop, a program that the system takes for a console's
// opens a console window beside its own.
TEST(QuorvelProgram, onWindowsItIsAWindowsProgramNotAConsoleOne)
{
    const int subsystem = WindowsSubsystemOf(QStringLiteral(QUORVEL_GUI));
    if (subsystem == 0)
        GTEST_SKIP() << "the program is no Windows program here";
    EXPECT_EQ(subsystem, 2);
}

TEST(QuorvelProgram, helpAndVersionPrintWithoutADisplay)
{
    const ProgramRun version = RunQuorvel({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0) << version.err.constData();
    EXPECT_EQ(version.out, QByteArray("quorvel " QUORVEL_VERSION "\n"));

    const ProgramRun help = RunQuorvel({QStringLiteral("project.tbp"), QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0) << help.err.constData();
    EXPECT_TRUE(help.out.startsWith("usage: quorvel [FILE]\n")) << help.out.constData();
    EXPECT_TRUE(help.err.isEmpty());
}

TEST(QuorvelProgram, anUnknownOptionEndsWithoutAWindow)
{
    const ProgramRun run = RunQuorvel({QStringLiteral("--bogus")}, QStringLiteral("offscreen"));
    EXPECT_EQ(run.status, 2);
    // Qt may warn about the session before.
    EXPECT_TRUE(run.err.endsWith("\nquorvel: unknown option '--bogus' (see 'quorvel --help')\n") ||
                run.err == "quorvel: unknown option '--bogus' (see 'quorvel --help')\n")
        << run.err.constData();
    EXPECT_TRUE(run.out.isEmpty());
}
