#pragma once

#include "EditCommand.h"
#include "EngineCatalogue.h"
#include "ExpertValues.h"
#include "Project.h"

class MessageSink;

// Where engines come from: the catalogue, the categories the installation
// admits and the folder of the engines' correction files.
struct EngineSource
{
    const EngineCatalogue& catalogue;
    int brandFilter = 0;
    QString correctionsFolder;
};

// The rules of engine selection, the expert settings and the angle scale.

// The catalogue engine of that name or number becomes the project's, with
// its options, scale and correction; false and no engine when none matches.
// The user chooses by name and is told of a missing correction file; a
// number comes from a file or a unit, whose correction is taken silently.
bool SelectEngineByName(Project& project, const EngineSource& source, const QString& name,
                        MessageSink& sink);
bool SelectEngineByMotorNr(Project& project, const EngineSource& source, int motornr);
// No engine at all: the built-in expert values, flat curves and correction.
void ClearEngine(Project& project);
// The project no longer names an engine (number 0); its values stay.
void LeaveEngine(Project& project);
// A unit without an engine number brings its own tooth angle, digital start
// and program; offset and correction stay (the unit's tables were decoded with them).
void ApplyUnitEngineSettings(Project& project, float toothAngle, int digitalStartRpm,
                             int programVariant);
// What the expert dialog opens with: the project's values, no correction file.
ExpertValues ExpertValuesOf(const Project& project);
// What the expert dialog's OK closed it with (Cancel changes nothing): offset,
// tooth angle, digital start and program become the project's own, it no
// longer names a catalogue engine, and a chosen correction file becomes its own.
void ApplyExpertValues(Project& project, const ExpertValues& values);
// The advance axis as the tooth angle and program make it.
void UpdateAngleScale(Project& project);

// The engine name of a project whose values the expert dialog replaced.
inline const QString kDetachedEngine = QStringLiteral("none");

// Engine choices as commands, each one step. `matched` (when given) tells
// whether the name was found.
namespace EngineCommands {
EditCommand byName(const EngineSource& source, const QString& name, MessageSink& sink,
                   bool* matched = nullptr);
EditCommand byNumber(const EngineSource& source, int motornr);
EditCommand clear();
// What the expert dialog closed with. Cancel takes nothing back: writing
// the opening values would still give a project without an engine values of
// its own, a step and a changed mark.
EditCommand expertValues(const ExpertValues& values, bool accepted = true);
} // namespace EngineCommands
