/*
 * Runs the real command-line program with its settings folder passed in the environment and
 * gathers its exit status and both output streams. It also writes the small settings tree such a
 * run reads.
 */
#include "CliRunner.h"

#include "TestSupport.h"
#include "TestSystem.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

void StartCli(QProcess& process, const QStringList& args, const QString& settingsDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!settingsDir.isEmpty())
        environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), settingsDir);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVEL_CLI), args);
}

CliRun RunCli(const QStringList& args, const QString& settingsDir,
              const std::optional<QByteArray>& input)
{
    QProcess process;
    StartCli(process, args, settingsDir);
    if (input) {
        process.write(*input);
        // Closing the channel marks the end of the input; a program reading to the end would
        // otherwise go on waiting.
        process.closeWriteChannel();
    }
    process.waitForFinished(60000);
    const QByteArray out = process.readAllStandardOutput();
    // After a crash the exit code means nothing, so -1 stands in for it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, TextAsRead(out),
            TextAsRead(process.readAllStandardError()), out};
}

QString WriteTestInstallation(const QString& root, const QString& programFolder, int language)
{
    const QDir dir(root);
    const QString program =
        programFolder.isEmpty() ? QStringLiteral(QUORVEL_DEMO_ROOT "/program/") : programFolder;
    // programFolder is written as given, so the caller supplies its closing slash; the docs folder
    // gets one here.
    WriteFile(dir.filePath(QStringLiteral("settings/machine/quorvel.conf")),
              "[General]\nApplicationDocs=" + dir.filePath(QStringLiteral("docs")).toUtf8() +
                  "/\nApplicationPath=" + program.toUtf8() +
                  "\nApplicationName=Quorvel\nApplicationVersion=\" 1.0\"\n");
    WriteFile(dir.filePath(QStringLiteral("settings/user/quorvel.conf")),
              "[General]\nApplicationLang=" + QByteArray::number(language) + "\n");
    return dir.filePath(QStringLiteral("settings"));
}
