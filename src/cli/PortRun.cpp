#include "PortRun.h"

#include "CliCommon.h"
#include "InputFile.h"
#include "InstallationSettings.h"
#include "Interrupts.h"
#include "NumberSettings.h"
#include "PortSettings.h"
#include "SerialChannel.h"
#include "SerialLine.h"
#include "SimulatedChannel.h"
#include "UsbChannel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>

std::unique_ptr<Channel> MakeChannel(const PortChoiceOptions& o, std::optional<UnitSimulator>& unit)
{
    if (o.port.isEmpty()) {
        Fail(QStringLiteral("--port is missing"));
        return nullptr;
    }
    if (o.port == QLatin1String("sim")) {
        if (o.unitFile.isEmpty()) {
            Fail(QStringLiteral("--port sim needs --unit-file"));
            return nullptr;
        }
        QString error;
        const auto json = ReadInputFile(o.unitFile, UnitConfig::kMaxFileBytes, &error);
        if (!json) {
            Fail(QStringLiteral("cannot read %1: %2").arg(o.unitFile, error));
            return nullptr;
        }
        const auto config = UnitConfig::FromJson(*json, &error);
        if (!config) {
            Fail(QStringLiteral("%1 is not a unit file: %2").arg(o.unitFile, error));
            return nullptr;
        }
        unit.emplace(*config);
        return std::make_unique<SimulatedChannel>(*unit);
    }
    if (o.port.compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0)
        return std::make_unique<UsbChannel>();
    static const QRegularExpression com(QStringLiteral("^COM([1-4])$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (const auto match = com.match(o.port); match.hasMatch()) {
        QStringList ignored;
        const QString device =
            ComPortDevice(QStringLiteral("quorvel"), match.captured(1).toInt(), &ignored);
        StderrSink sink;
        TellIgnoredSettings(ignored, sink);
        return std::make_unique<SerialChannel>(device);
    }
    // Any other port by its device path ("\\.\COM7" on Windows): COMn alone stays
    // the four the window offers, whose devices the settings may name.
    if (IsSerialDevicePath(o.port))
        return std::make_unique<SerialChannel>(o.port);
    Fail(QStringLiteral("unknown port '%1' (COM1..COM4, a device path such as %2, or sim)")
             .arg(o.port, SerialDevicePathExample()));
    return nullptr;
}

bool RunOverChannel(Channel& channel, SessionDriver& driver, int replyTimeoutMs, SessionKind kind,
                    LinkTransport transport, int language,
                    const std::function<void(const StepResult&)>& observe, LineRun* lineRun)
{
    LineRun ignored;
    LineRun& how = lineRun ? *lineRun : ignored;
    auto tell = [&](LinkFailure failure, const QString& detail) {
        StderrSink().showMessage(
            {LinkFailureText(kind, transport, failure, detail, language), MessageIcon::Error});
    };
    SessionRunner runner(channel, driver, replyTimeoutMs);
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&runner, &SessionRunner::stepped, observe);
    QObject::connect(&runner, &SessionRunner::finished, &loop,
                     [&](LinkFailure failure, const QString& detail) {
                         ok = failure == LinkFailure::None;
                         if (!ok)
                             tell(failure, detail);
                         loop.quit();
                     });
    // Ctrl+C, a TERM or a HUP (the terminal was closed) during a run stops the
    // run cleanly: the line is closed and the run reported as not done before
    // the program ends.
    const InterruptWatch interrupt([&] {
        how.interrupted = true;
        runner.cancel();
        StderrSink().showMessage(
            {QStringLiteral("interrupted; the line is closed"), MessageIcon::Error});
        loop.quit();
    });
    QString error;
    how.opened = runner.start(&error);
    if (!how.opened) {
        tell(runner.openFailure(), error);
        return false;
    }
    if (runner.isRunning())
        loop.exec();
    return ok;
}
