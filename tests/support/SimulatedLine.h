#pragma once

// quorvel-cli simulate in the background, serving a pseudo-terminal; for the
// tests of a target that defines QUORVEL_CLI (the tool's path).
#include <QProcess>
#include <QString>
#include <QStringList>

// The unit keeps what it is sent from one run to the next.
class SimulatedLine
{
public:
    explicit SimulatedLine(const QStringList& args)
    {
        m_process.start(QStringLiteral(QUORVEL_CLI),
                        QStringList{QStringLiteral("simulate")} + args);
        if (m_process.waitForReadyRead(10000))
            m_device = QString::fromUtf8(m_process.readLine().trimmed());
    }
    ~SimulatedLine()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    SimulatedLine(const SimulatedLine&) = delete;
    SimulatedLine& operator=(const SimulatedLine&) = delete;

    // Empty when the simulator did not start.
    const QString& device() const { return m_device; }

private:
    QProcess m_process;
    QString m_device;
};
