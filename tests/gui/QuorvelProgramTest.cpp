// The real program's command line, as a shell or a desktop starts it.
#include <gtest/gtest.h>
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
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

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
