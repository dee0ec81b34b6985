#include "CliRunner.h"

#include <QProcess>
#include <QProcessEnvironment>

CliRun RunCli(const QStringList& args, const QString& settingsDir)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!settingsDir.isEmpty())
        environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), settingsDir);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVEL_CLI), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}
