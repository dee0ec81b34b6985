#pragma once

#include "AppModel.h"
#include "DemoInstallation.h"
#include "DocumentSetUp.h"
#include "GraphGeometry.h"
#include "GraphWidget.h"
#include "ImageSession.h"
#include "InstallationSettings.h"
#include "LinkDialog.h"
#include "QuorvelDlg.h"
#include "SendDialog.h"
#include "SimulatedRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The main window over the demo installation, with documents and settings of
// the test's own and every message recorded.
class WindowFixture : public DemoInstallation
{
protected:
    void SetUp() override
    {
        install();
        if (HasFatalFailure())
            return;
        restart();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        app.reset();
        DemoInstallation::TearDown();
    }

    // A start of the program (again): a new program and window.
    void restart()
    {
        window.reset();
        app = std::make_unique<AppModel>(settings, catalogue, sink);
        workshop = &app->workshop();
        window = std::make_unique<CQuorvelDlg>(settings, app->editor(), *workshop, sink);
    }

    const Project& project() { return window->editor().project(); }
    GraphWidget* graph() { return window->graph(); }
    QComboBox* combo(int index) { return window->findChildren<QComboBox*>().at(index); }

    // Chooses an engine through the two lists, as a user does.
    void chooseEngine(const QString& brand, const QString& engine)
    {
        QComboBox* brands = combo(0);
        brands->setCurrentIndex(brands->findText(brand));
        emit brands->activated(brands->currentIndex());
        QComboBox* engines = combo(1);
        engines->hidePopup();
        engines->setCurrentIndex(engines->findText(engine));
        emit engines->activated(engines->currentIndex());
    }

    // The client pixel of a plot point of the active curve's scale.
    QPoint pixel(double rpm, double advance)
    {
        const GraphLayout& layout = graph()->layout();
        const PlotMapping m =
            PlotMapping::For(layout.graphFrame, project().max_rpm,
                             ScaleTop(project(), window->editor().model().activeCurve()));
        return m.toClient(m.x(rpm), m.y(advance));
    }

    // A six-curve unit of engine 215 with two power-jet outputs, its timing
    // values advances from 5 to 35 degrees, no two tables alike.
    static UnitConfig SixCurveUnit()
    {
        UnitConfig unit;
        unit.motorNr = 215;
        unit.curveCount = 6;
        unit.powerJets = 2;
        for (int reg = 120; reg < 1980; ++reg)
            unit.registers[reg] = 100 + reg % 97;
        return unit;
    }

    // Send Data from a fresh dialog, as the window opens it; false when its
    // run did not end.
    bool sendProject()
    {
        int programmed = 0;
        CProgDlg send(window->linkContext(), sink, &programmed);
        QSignalSpy sent(&send, &LinkDialog::runFinished);
        send.start();
        return sent.wait(20000);
    }

    // The image of everything the simulated unit holds now.
    UnitImage simulatedImage()
    {
        ImageSession read(ImageSession::Mode::Read, LinkTransport::Serial);
        EXPECT_TRUE(RunWithSimulator(read, workshop->simulated()));
        UnitImage image;
        image.taken = NowWithUtcOffset();
        image.registers = read.registers();
        image.motorNr = image.value(100);
        return image;
    }

    void endLogo()
    {
        window->view().showLogo = false;
        QTest::mouseMove(graph(), pixel(8000, 1));
    }

    // The program and its window, as a start makes them.
    std::unique_ptr<AppModel> app;
    Workshop* workshop = nullptr;
    std::unique_ptr<CQuorvelDlg> window;
};
