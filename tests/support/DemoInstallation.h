/*
 * A GoogleTest fixture that builds a throw-away installation in a temporary folder and takes it
 * through the program's start-up reading. install() has to run before the test looks at settings
 * or catalogue: it writes a machine file and a user file, reads the settings through them, then
 * parses the catalogue those settings lead to. Messages from these steps end up in sink.
 */
#pragma once

#include "CatalogueFile.h"
#include "InstallationSettings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

// The demo installation with documents and settings of the test's own (in
// `language`) and every message recorded: what a start of the program reads.
class DemoInstallation : public ::testing::Test
{
protected:
    void install(int language = 0)
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("QUORVEL_SETTINGS_DIR", dir.filePath(QStringLiteral("settings")).toLocal8Bit());
        WriteFile(dir.filePath(QStringLiteral("settings/machine/quorvel.conf")),
                  "[General]\nApplicationDocs=" + docs().toUtf8() +
                      "\nApplicationPath=" QUORVEL_DEMO_ROOT
                      "/program/\nApplicationName=Quorvel\nApplicationVersion=\" 1.0\"\n");
        WriteFile(dir.filePath(QStringLiteral("settings/user/quorvel.conf")),
                  "[General]\nApplicationLang=" + QByteArray::number(language) + "\n");
        settings =
            ReadStartupSettings(QStringLiteral("quorvel"), QStringLiteral("https://example"), sink);
        // A failed ASSERT returns from install() alone, so the test body still runs unless it
        // checks HasFatalFailure().
        ASSERT_FALSE(settings.endRequested);
        auto text = LoadCatalogueFile(settings.installation.catalogueFile(), sink);
        ASSERT_TRUE(text);
        catalogue = EngineCatalogue();
        ParseCatalogue(*text, catalogue, sink);
    }
    // The variable belongs to the whole process; left set, it would point later tests at a deleted
    // folder.
    void TearDown() override { qunsetenv("QUORVEL_SETTINGS_DIR"); }

    QString docs() const { return dir.filePath(QStringLiteral("docs")) + QLatin1Char('/'); }

    QTemporaryDir dir;
    RecordingSink sink;
    StartupSettings settings;
    EngineCatalogue catalogue;
};
