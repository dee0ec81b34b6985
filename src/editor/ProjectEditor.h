#pragma once

#include "AppState.h"
#include "BenchLock.h"
#include "Commands.h"
#include "DocumentModel.h"
#include "EditCommand.h"
#include "EngineCatalogue.h"
#include "EngineLists.h"
#include "EngineRules.h"
#include "MessageSink.h"
#include "PortChoice.h"
#include "ProjectFiles.h"

#include <QObject>

// The door to the project behind the window and the command-line tool: runs
// the commands the rule files make (each one step of the document model),
// keeps the engine lists on the project's engine, and reaches the project
// files and the program's state. Lives on the user-interface thread.
class ProjectEditor : public QObject
{
    Q_OBJECT

public:
    // Everything given must outlive the editor.
    ProjectEditor(DocumentModel& model, AppState& state, const EngineCatalogue& catalogue,
                  MessageSink& sink, QObject* parent = nullptr);

    DocumentModel& model() const { return m_model; }
    const Project& project() const { return m_model.document(); }
    AppState& state() const { return m_state; }
    ProjectFiles& files() { return m_files; }
    const ProjectFiles& files() const { return m_files; }
    // The brand and engine lists: a choice of the view, following the engine.
    EngineChoice& lists() { return m_lists; }
    const EngineChoice& lists() const { return m_lists; }
    EngineSource engineSource() const;
    // The bench's lock of the project: locked, nothing changes it.
    BenchLock& benchLock() { return m_benchLock; }
    const BenchLock& benchLock() const { return m_benchLock; }

    // The command as one step.
    void run(const EditCommand& command);
    // The user chose an engine by name: the engines listed stay when they
    // include it. False when the catalogue has none of that name.
    bool SelectEngineByName(const QString& name);
    // The interface language: the limiters' none word follows it, no step.
    void ApplyLanguage(int language);
    // The user chose a brand in the list, to pick one of its engines; false
    // (refused) while the project is locked, when no engine may be picked.
    bool offerBrand(const QString& brand);

private:
    void follow(const DocumentChange& change);

    DocumentModel& m_model;
    AppState& m_state;
    const EngineCatalogue& m_catalogue;
    MessageSink& m_sink;
    EngineChoice m_lists;
    ProjectFiles m_files;
    BenchLock m_benchLock;
    bool m_pickedInList = false;
};
