/*
 * Holds what is known of one unit at a time, together with the port it was reached on. learn
 * merges new knowledge into it and runEnded does so before logging; replacing the simulated unit
 * or a changed device stamp drops it. Each such change emits knownUnitChanged.
 */
#include "Workshop.h"

#include "DeviceStamp.h"
#include "PortSettings.h"

namespace {

// How often the known unit's device is looked at: a stat, nothing on the line.
constexpr int kDeviceCheckMs = 1000;

} // namespace

UnitPort PortOf(int choice, const QString& devicePath, const QString& keyName)
{
    UnitPort port;
    port.choice = choice;
    port.device = PortChoiceDevice(choice, devicePath, keyName);
    port.stamp = DeviceStamp(port.device);
    return port;
}

Workshop::Workshop(QString docsFolder, const EngineCatalogue& catalogue, QObject* parent)
    : QObject(parent), m_docsFolder(std::move(docsFolder)), m_catalogue(catalogue)
{
    m_deviceCheck.setInterval(kDeviceCheckMs);
    connect(&m_deviceCheck, &QTimer::timeout, this, &Workshop::checkDevice);
}

void Workshop::setSimulated(UnitSimulator unit)
{
    m_simulated = std::move(unit);
    if (m_known && m_knownPort.choice == kPortSimulated)
        forget();
}

const KnownUnit* Workshop::knownUnit(const UnitPort& port) const
{
    // The stamp is compared too, so the same device name with another stamp gives null. The
    // pointer leads into m_known: do not keep it across learn or forget.
    return m_known && m_knownPort == port ? &*m_known : nullptr;
}

void Workshop::learn(const UnitPort& port, const Knowledge& knowledge)
{
    // What is known of another port's unit says nothing of this one.
    const std::optional<KnownUnit> before = knownUnit(port) ? m_known : std::optional<KnownUnit>();
    m_known = KnownAfter(before, knowledge);
    m_knownPort = port;
    // Only a port with a device has a stamp worth watching.
    if (m_known && !port.device.isEmpty())
        m_deviceCheck.start();
    else
        m_deviceCheck.stop();
    emit knownUnitChanged();
}

bool Workshop::runEnded(const UnitPort& port, const RunReport& report, QString* reason)
{
    // Learned first, so a log line that fails does not lose what the run found out.
    learn(port, report.knowledge);
    return !report.log || LogProgrammingRun(m_docsFolder, *report.log, m_catalogue, reason);
}

void Workshop::forget()
{
    m_known.reset();
    m_deviceCheck.stop();
    emit knownUnitChanged();
}

void Workshop::checkDevice()
{
    if (m_known && DeviceStamp(m_knownPort.device) != m_knownPort.stamp)
        forget();
}
