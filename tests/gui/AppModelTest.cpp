#include "AppModel.h"
#include "DemoInstallation.h"
#include "PortChoice.h"

namespace {

using AppModelTest = DemoInstallation;

// A first start of an installation with a first port (the demo's simulated
// unit) takes it; a port in the standard options wins.
TEST_F(AppModelTest, aFirstStartTakesTheInstallationsFirstPort)
{
    struct Case
    {
        const char* options; // the standard options file, or none
        int port;
    };
    const Case cases[] = {{nullptr, kPortSimulated}, {"comm_port = 2\r\n", 2}};
    install();
    StartupSettings demo = settings;
    demo.installation.firstPort = kPortSimulated;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options ? c.options : "none");
        if (c.options)
            WriteFile(settings.installation.standardOptionsFile(), c.options);
        AppModel started(demo, catalogue, sink);
        EXPECT_EQ(started.editor().state().portChoice(), c.port);
    }
}

// Without a window the program starts as the window shows it: a new,
// untitled project in the stored language, unmodified, curve 1 shown, and
// the brands listed.
TEST_F(AppModelTest, aStartIsAnUntitledProjectInTheStoredLanguage)
{
    install(1);
    AppModel started(settings, catalogue, sink);
    ProjectEditor& editor = started.editor();
    EXPECT_EQ(editor.state().language(), 1);
    EXPECT_EQ(editor.state().caption(), u"Quorvel 1.0 - Nieuw Project.tbp"_qs);
    EXPECT_EQ(editor.project().curves[0].limiter, editor.state().noneWord());
    EXPECT_FALSE(editor.model().isModified());
    EXPECT_EQ(editor.model().undoStack().count(), 0);
    EXPECT_EQ(editor.model().view().visible,
              (std::array<bool, kCurveCount>{true, false, false, false, false, false}));
    EXPECT_FALSE(editor.lists().brands().items.isEmpty());
}

} // namespace
