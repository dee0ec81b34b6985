#include "PortRun.h"

#include "CliCommon.h"
#include "InputFile.h"
#include "InstallationSettings.h"
#include "Interrupts.h"
#include "NumberSettings.h"
#include "Ports.h"
#include "PortSettings.h"
#include "SerialLine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QRegularExpression>

namespace {

// The window's port choice that --port names, with its serial device; none
// (and why on stderr) when it names none.
std::optional<std::pair<int, QString>> PortChoiceOf(const QString& port)
{
    if (port.compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0)
        return std::pair(kPortUsb, QString());
    static const QRegularExpression com(QStringLiteral("^COM([1-4])$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (const auto match = com.match(port); match.hasMatch()) {
        QStringList ignored;
        const int number = match.captured(1).toInt();
        const QString device = ComPortDevice(QStringLiteral("quorvel"), number, &ignored);
        StderrSink sink;
        TellIgnoredSettings(ignored, sink);
        return std::pair(number, device);
    }
    // Any other port by its device path ("\\.\COM7" on Windows): COMn alone stays
    // the four the window offers, whose devices the settings may name.
    if (IsSerialDevicePath(port))
        return std::pair(kPortDevice, port);
    Fail(QStringLiteral("unknown port '%1' (COM1..COM4, a device path such as %2, or sim)")
             .arg(port, SerialDevicePathExample()));
    return std::nullopt;
}

// The simulated unit of a unit file; none (and why on stderr) when it is none.
bool LoadSimulatedUnit(const QString& unitFile, std::optional<UnitSimulator>& unit)
{
    if (unitFile.isEmpty()) {
        Fail(QStringLiteral("--port sim needs --unit-file"));
        return false;
    }
    QString error;
    const auto json = ReadInputFile(unitFile, UnitConfig::kMaxFileBytes, &error);
    if (!json) {
        Fail(QStringLiteral("cannot read %1: %2").arg(unitFile, error));
        return false;
    }
    const auto config = UnitConfig::FromJson(*json, &error);
    if (!config) {
        Fail(QStringLiteral("%1 is not a unit file: %2").arg(unitFile, error));
        return false;
    }
    unit.emplace(*config);
    return true;
}

} // namespace

std::unique_ptr<Channel> MakeChannel(const PortChoiceOptions& o, std::optional<UnitSimulator>& unit)
{
    if (o.port.isEmpty()) {
        Fail(QStringLiteral("--port is missing"));
        return nullptr;
    }
    // The same lines as the window's port choices make.
    if (o.port == QLatin1String("sim"))
        return LoadSimulatedUnit(o.unitFile, unit) ? MakePortChannel(kPortSimulated, &*unit)
                                                   : nullptr;
    const auto choice = PortChoiceOf(o.port);
    return choice ? MakePortChannel(choice->first, nullptr, choice->second) : nullptr;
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
                         how.failure = failure;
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
        how.failure = runner.openFailure();
        tell(how.failure, error);
        return false;
    }
    if (runner.isRunning())
        loop.exec();
    how.lineTimeMs = runner.lineTimeMs();
    return ok;
}
