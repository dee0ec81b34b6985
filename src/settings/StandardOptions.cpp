/*
 * Moves the user's defaults between the standard options file, a project and StandardOptions.
 * Reading parses the file into lines, holds each value to its range and applies it at once, so the
 * project changes while the file is walked. Writing takes the engine, curve count and port from
 * StandardOptions but the valve control, gearing and spark from the project. PortOfOptions is a
 * separate step after reading, because whether a device is present can only be judged at the start
 * itself.
 */
#include "StandardOptions.h"

#include "FileSaving.h"
#include "HeldValues.h"
#include "MessageSink.h"
#include "PortChoice.h"
#include "ProjectFile.h"
#include "TextLines.h"
#include "TextSnippets.h"
#include "UnitOptionRules.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Valve control, gearing and spark go to the project, the port and device to options, and the
// engine and curve count to both.
void ApplyOptionLine(const FileLine& line, Project& p, const EngineSource& source,
                     StandardOptions& options)
{
    switch (line.key) {
    case FileLine::Key::ValveControl:
        ApplyValveControl(p, line.value);
        break;
    case FileLine::Key::CurveCount:
        // Keeps the 0 that the project does not get, so writing the options back still says that
        // none was chosen.
        options.curveCount = line.value;
        // 0, none chosen yet, leaves the project the count it has without
        // the file: a project of no curves would be saved without its curves.
        p.curve_count = line.value != 0 ? line.value : kBuiltInCurveCount;
        if (line.value != 0)
            SetCurveCount(p, line.value);
        break;
    case FileLine::Key::MotorNr:
        // options keeps the file's number whatever engine the lookup settles on.
        p.motornr = options.motorNr = line.value;
        SelectEngineByMotorNr(p, source, line.value);
        break;
    case FileLine::Key::CommPort:
        options.port = line.value;
        break;
    case FileLine::Key::CommDevice:
        options.device = line.label;
        break;
    case FileLine::Key::Gearing:
        // Only 1 and 2 pass as modes; a 3, for example, becomes 0.
        SetShiftDelayMode(p, line.value == 1 || line.value == 2 ? line.value : 0);
        break;
    case FileLine::Key::Spark:
        SetShiftDelaySpark(p, line.value != 0);
        break;
    default:
        break;
    }
}

} // namespace

std::optional<StandardOptions> ReadStandardOptions(const QString& path, Project& project,
                                                   const EngineSource& source,
                                                   const ReadTexts& texts, MessageSink& sink)
{
    QByteArray text;
    // An empty file that can be read still yields options, with their defaults; only a failed read
    // gives nothing and leaves the project untouched.
    if (!ReadTextFile(path, text))
        return std::nullopt;
    HeldValues held(texts);
    StandardOptions options;
    for (FileLine line : ParseStandardOptions(text)) {
        // Must come before applying, which would otherwise use the value as the file has it. The
        // loop's copy of the line is what gets held.
        HoldStandardOptionLine(line, held);
        ApplyOptionLine(line, project, source, options);
    }
    // One message after the loop covers all held values, instead of one for each line.
    if (!held.isEmpty())
        sink.showMessage({held.message(QDir::toNativeSeparators(path)), MessageIcon::Warning});
    return options;
}

QByteArray StandardOptionsText(const StandardOptions& options, const Project& p,
                               std::optional<int> language)
{
    QByteArray text = "motornr = " + QByteArray::number(options.motorNr) +
                      "\ncurve_count = " + QByteArray::number(options.curveCount) +
                      "\nvalve_control = " + QByteArray::number(p.valve_control) +
                      "\ncomm_port = " + QByteArray::number(options.port.value_or(0)) +
                      // A line older readers skip: the device of the Ports menu.
                      (options.port == kPortDevice && !options.device.isEmpty()
                           ? "\ncomm_device = " + options.device.toLatin1()
                           : QByteArray()) +
                      "\ngearing = " + QByteArray::number(p.gearing) +
                      "\nspark = " + QByteArray::number(p.spark ? 1 : 0);
    // Without a language the line is left out, not written as 0.
    if (language)
        text += "\nlanguage = " + QByteArray::number(*language);
    return ToCrLf(text);
}

std::optional<PortPick> PortOfOptions(const StandardOptions& options, int currentPort,
                                      const QString& path, const ReadTexts& texts,
                                      MessageSink& sink)
{
    const int port = options.port.value_or(currentPort);
    // A port that is no device needs no check. When the file names none, nothing is returned and
    // the caller's port stands.
    if (port != kPortDevice)
        return options.port ? std::optional<PortPick>(PortPick{port, {}}) : std::nullopt;
    if (!options.device.isEmpty() && QFileInfo::exists(options.device))
        return PortPick{kPortDevice, options.device};
    sink.showMessage({texts.deviceMissing.arg(QDir::toNativeSeparators(path), options.device),
                      MessageIcon::Warning});
    return PortPick{kPortNone, {}};
}

bool WriteStandardOptions(const Installation& installation, const StandardOptions& options,
                          const Project& project, std::optional<int> language, MessageSink& sink,
                          const FileTexts& texts)
{
    // The documents folder is the user's; it may not have been made yet.
    QDir().mkpath(installation.docsFolder);
    return SaveFileAtomically(installation.standardOptionsFile(),
                              StandardOptionsText(options, project, language), sink, texts);
}
