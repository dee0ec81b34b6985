#pragma once

#include "BenchTally.h"
#include "EngineCatalogue.h"
#include "KnownUnit.h"
#include "PortChoice.h"
#include "UnitRun.h"
#include "UnitSimulator.h"
#include "UsbChannel.h"

#include <optional>
#include <QObject>
#include <QTimer>

// The port a unit was reached on, as far as what is known of the unit
// depends on it: the choice, the serial device it opened and what tells
// that device from one plugged in later in its place.
struct UnitPort
{
    int choice = kPortNone;
    QString device;
    QString stamp;

    bool operator==(const UnitPort&) const = default;
};

// The port of a choice now: a COMn's device from the settings of `keyName`.
UnitPort PortOf(int choice, const QString& devicePath, const QString& keyName);

// The unit side of the program, apart from any window: the simulated unit,
// what stands for the USB cable, what is known of the unit last reached, the
// units programmed and the programming log. The application makes one and
// hands it to the window; the window's dialogs and the tests reach the unit
// through it.
class Workshop : public QObject
{
    Q_OBJECT

public:
    // The catalogue must outlive the workshop; the log is in `docsFolder`
    // (none without one).
    Workshop(QString docsFolder, const EngineCatalogue& catalogue, QObject* parent = nullptr);

    // The simulated unit of the Ports menu; it keeps what is sent to it.
    UnitSimulator& simulated() { return m_simulated; }
    // Another simulated unit: nothing known of the one before holds of it.
    void setSimulated(UnitSimulator unit);

    void setCableFactory(UsbChannel::CableFactory factory) { m_cableFactory = std::move(factory); }
    const UsbChannel::CableFactory& cableFactory() const { return m_cableFactory; }

    // The units programmed since the count was last reset (the test mode's counter).
    int* programmedCount() { return &m_programmed; }
    // The bench's pass and fail totals since they were last reset.
    BenchTally& benchTally() { return m_tally; }

    // What is known of the unit on `port`; none when nothing is, or what is
    // was of another port, or of a device that has since been replaced.
    const KnownUnit* knownUnit(const UnitPort& port) const;
    // A read of the unit on `port` learned what it holds.
    void learn(const UnitPort& port, const Knowledge& knowledge);
    // A run to the unit on `port` ended: what it leaves known, and its log
    // line. False, with why in `reason`, when the line could not be logged.
    bool runEnded(const UnitPort& port, const RunReport& report, QString* reason);

signals:
    // What is known of the unit changed, or no longer holds.
    void knownUnitChanged();

private:
    void forget();
    // A device replaced under the known unit's port leaves nothing known of it.
    void checkDevice();

    QString m_docsFolder;
    const EngineCatalogue& m_catalogue;
    UnitSimulator m_simulated;
    UsbChannel::CableFactory m_cableFactory = MakeUsbCable;
    int m_programmed = 0;
    BenchTally m_tally;
    std::optional<KnownUnit> m_known;
    UnitPort m_knownPort;
    QTimer m_deviceCheck;
};
