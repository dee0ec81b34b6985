#pragma once

#include "AppState.h"
#include "DocumentModel.h"
#include "EngineRules.h"
#include "MessageSink.h"
#include "ProjectFileReader.h"
#include "StandardOptions.h"

#include <optional>

// Where projects come from and go: a new project (from the standard
// options), one picked in the engine list, project and curve files, and the
// standard options themselves. Each start of a project starts its undo
// history afresh; a curve file is one step.
class ProjectFiles
{
public:
    // Everything given must outlive the service.
    ProjectFiles(DocumentModel& model, AppState& state, EngineSource source, MessageSink& sink);

    // A new, untitled project: the standard options over the built-in defaults.
    void newProject();
    // The user picked an engine in the engine list: a fresh project for it.
    void newProjectFor(const QString& engineName);

    // An empty path means the user cancelled the file dialog.
    OpenResult open(const QString& path);
    // Replaces the file in one step; the project takes its name only once it is saved.
    bool save(const QString& path);
    bool openCurve(const QString& path); // into the active curve, one step
    bool saveCurve(const QString& path); // the active curve
    // Another project file read beside this one, to compare with; nothing
    // (and told why) when it cannot be read or its engine is not supported.
    std::optional<Project> readOther(const QString& path);

    // The user's defaults read by the last new project.
    const StandardOptions& standardOptions() const { return m_standard; }
    // Asks, then makes the current engine, curve count, power jets, port and
    // shift delay the user's defaults. False when declined or not written.
    bool setAsStandardOptions();
    // The window is closing: remember power jets, port, shift delay, language.
    bool writeOptionsOnExit();

    // Why a file could not be saved or read: in English (the command-line
    // tool's words) until the window asks for the interface language.
    void speakFailuresInLanguage() { m_failuresInLanguage = true; }
    const FileTexts& fileTexts() const;

private:
    const TextSnippets& messageTexts() const;
    ProjectFileReader reader(Project& p);
    // The built-in curves (flat, no limiter) and no thresholds.
    void freshen(Project& p) const;
    // Applies the standard options file; false when there is none.
    bool readStandardOptions(Project& p);
    bool writeStandardOptions(std::optional<int> language);
    void start(const Project& document);

    DocumentModel& m_model;
    AppState& m_state;
    EngineSource m_source;
    MessageSink& m_sink;
    StandardOptions m_standard;
    bool m_failuresInLanguage = false;
};
