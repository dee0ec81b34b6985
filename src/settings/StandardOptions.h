#pragma once

#include "EngineRules.h"
#include "Installation.h"
#include "Project.h"

#include <optional>
#include <QByteArray>

class MessageSink;
struct FileTexts;
struct ReadTexts;

// The user's defaults between runs, kept in the standard options file: the
// engine and curve count that "Set as standard options" chose, the power
// jets, the port, the shift delay and the language.
struct StandardOptions
{
    int motorNr = 0;
    int curveCount = 0;      // 0: none chosen yet
    std::optional<int> port; // PortChoice.h; nothing when the file names none
    QString device;          // the serial device of a device port
};

// Applies the file at `path` to a new project as choosing each option would;
// nothing when there is no file. Values outside their ranges are held and told.
std::optional<StandardOptions> ReadStandardOptions(const QString& path, Project& project,
                                                   const EngineSource& source,
                                                   const ReadTexts& texts, MessageSink& sink);

// The file's text; the language line only when given.
QByteArray StandardOptionsText(const StandardOptions& options, const Project& project,
                               std::optional<int> language);

// The port a start takes from the options read from `path`, when it takes
// one: a device port only while its device is present, else no port (told
// once: the next exit saves none, and the next start is silent).
struct PortPick
{
    int port = 0;
    QString device;
};
std::optional<PortPick> PortOfOptions(const StandardOptions& options, int currentPort,
                                      const QString& path, const ReadTexts& texts,
                                      MessageSink& sink);

// Writes the installation's standard options file in one step, making the
// documents folder when it is missing; false, and told, when it cannot.
bool WriteStandardOptions(const Installation& installation, const StandardOptions& options,
                          const Project& project, std::optional<int> language,
                          MessageSink& sink, const FileTexts& texts);
