#pragma once

#include "CliCommon.h"
#include "EngineCatalogue.h"
#include "ProjectEditor.h"

#include <memory>
#include <optional>

// The program's model as the window would have it after start-up: the
// installation of key "quorvel" (QUORVEL_SETTINGS_DIR honoured), its
// catalogue, the user's language and the standard options applied. The
// command-line tool never writes settings or the standard options file.
struct CliProject
{
    StderrSink sink;
    EngineCatalogue catalogue;
    DocumentModel model;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ProjectEditor> editor;

    // False (the reasons on stderr) when the installation is incomplete.
    // The interface language is the user's unless one is given.
    bool start(std::optional<int> language = std::nullopt);
    // Opens a project file; false (the reason on stderr) when it cannot be
    // read or its engine is not supported.
    bool open(const QString& path);
};
