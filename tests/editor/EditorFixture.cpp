/*
 * Gives every editor test a temporary folder, a small catalogue of engines and an editor over a
 * fresh model and state. SetUp fills the installation and catalogue first, because makeEditor
 * builds from them. Signals of the model and the state are counted, so tests can check what an
 * action set off.
 */
#include "EditorFixture.h"

#include "CatalogueFile.h"

QByteArray EditorFixture::CatalogueText()
{
    // Some rows are there for special cases: 300 and 310 share a name and can be told apart only
    // by number, and 150 names a correction that SetUp does not write, unlike that of 100.
    return "100;Alpha;A-100;35;corr-a.cor;0;1.5;1;1200;0;0;-;-;-\n"
           "120;Alpha;Twin 120;62;none;1;0;12;3000;1;0;-;-;-\n"
           "80;Alpha;Twin 80;10;none;2;-2;0;800;0;0;-;-;-\n"
           "150;Beta;B-150;25;missing.cor;0;0;3;2000;1;1;-;-;-\n"
           "190;Gamma;Tri 190;62;none;1;0;13;3200;1;2;-;-;-\n"
           "200;TEST;Bench;35;none;0;0;0;550;0;0;-;-;-\n"
           "250;Beta;Zero tooth;0;none;0;0;0;1000;0;1;-;-;-\n"
           "300;Beta;Same Name;35;none;0;0;0;1000;0;1;-;-;-\n"
           "310;Beta;Same Name;42.5;none;1;1;2;1500;1;1;-;-;-\n";
}

void EditorFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    installation.keyName = QStringLiteral("quorvel");
    installation.programFolder = dir.filePath(QStringLiteral("program")) + QLatin1Char('/');
    installation.docsFolder = dir.filePath(QStringLiteral("docs")) + QLatin1Char('/');
    installation.applicationName = QStringLiteral("Quorvel");
    installation.applicationVersion = QStringLiteral(" 1.0");
    installation.brandFilter = 7;
    ParseCatalogue(CatalogueText(), catalogue, sink);
    // A message left over from parsing would turn up in the lists that tests compare.
    ASSERT_TRUE(sink.messages.empty());
    writeCorrection(QStringLiteral("corr-a.cor"), "count = 3\r\n0 0\r\n8000 2\r\n16000 2.5\r\n");
    makeEditor();
}

void EditorFixture::makeEditor(bool testMode)
{
    // Must be set before the state is made from the installation.
    installation.testMode = testMode;
    // The old editor was made over the old model and state, so it goes before they are replaced.
    editor.reset();
    model = std::make_unique<DocumentModel>();
    state = std::make_unique<AppState>(installation);
    editor = std::make_unique<ProjectEditor>(*model, *state, catalogue, sink);
    QObject::connect(state.get(), &AppState::changed, [this] { ++refreshes; });
    // Counts as a refresh and a repaint, while a change of the state counts as a refresh only. The
    // counters are not set back here, so they run on when a test makes a second editor.
    QObject::connect(model.get(), &DocumentModel::shownChanged, [this] {
        ++refreshes;
        ++repaints;
    });
    QObject::connect(model.get(), &DocumentModel::editingReset, [this] { ++editingResets; });
    editor->lists().fillBrands();
}

void EditorFixture::writeStandardOptions(const QByteArray& text)
{
    WriteFile(installation.standardOptionsFile(), text);
}

void EditorFixture::writeCorrection(const QString& name, const QByteArray& text)
{
    WriteFile(installation.correctionsFolder() + name, text);
}

std::array<bool, kCurveCount> EditorFixture::visibleCurves() const
{
    std::array<bool, kCurveCount> visible{};
    for (std::size_t k = 0; k < visible.size(); ++k)
        visible[k] = editor->model().view().isVisible(int(k));
    return visible;
}

void EditorFixture::expectRowControlsEnabled(int enabledRows) const
{
    EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).usableCurveRows,
              enabledRows);
}
