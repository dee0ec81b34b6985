#pragma once

#include "EngineCatalogue.h"
#include "JetThresholds.h"
#include "ProjectEditor.h"
#include "TestSupport.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <QTemporaryDir>

// A small installation in a temporary folder with an in-memory catalogue:
//   100 Alpha "A-100"     tooth 35, corr-a.cor (exists), variant 0, jets 1
//    80 Alpha "Twin 80"   tooth 10, variant 2, no jets
//   120 Alpha "Twin 120"  tooth 62, variant 1, jet 2 + shift-delay input (12)
//   150 Beta  "B-150"     tooth 25, missing.cor (missing), both jets, category 1
//   190 Gamma "Tri 190"   tooth 62, three-curve engine, flags 13, category 2
//   200 TEST  "Bench"     test-mode only
//   250 Beta  "Zero tooth" tooth 0: never listed or applied
//   300, 310 Beta "Same Name" two records sharing a name
class EditorFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    // A new editor over the installation (after writing options, say).
    void makeEditor(bool testMode = false);
    void writeStandardOptions(const QByteArray& text);
    void writeCorrection(const QString& name, const QByteArray& text);

    static QByteArray CatalogueText();

    // The visible flags of the six curves.
    std::array<bool, kCurveCount> visibleCurves() const;
    // Rows 1 to enabledRows have their visible and active check boxes, label
    // and limiter spin enabled; the other rows have all four disabled.
    void expectRowControlsEnabled(int enabledRows) const;

    QTemporaryDir dir;
    Installation installation;
    EngineCatalogue catalogue;
    RecordingSink sink;
    std::unique_ptr<DocumentModel> model;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ProjectEditor> editor;
    int refreshes = 0;
    int repaints = 0;
    int editingResets = 0;
};
