#pragma once

#include "EngineCatalogue.h"
#include "EngineLists.h"
#include "ExpertValues.h"
#include "FileDialogSetup.h"
#include "Installation.h"
#include "JetThresholds.h"
#include "MessageSink.h"
#include "PointEdits.h"
#include "PortChoice.h"
#include "Project.h"
#include "TextSnippets.h"
#include "WindowMarks.h"

#include <functional>
#include <optional>
#include <QObject>
#include <QStringList>
#include <QUndoStack>
#include <vector>

class ProblemList;
struct FileLine;

// The model behind the main window: the one project, the engine lists, the
// unit options and everything the window shows about them (menu check marks,
// enabled controls, Project Info, captions), as plain data. Every rule of the
// project and of the unit options lives here, so it is tested without widgets;
// the window renders this state and forwards the user's input.
//
// The project changes only through the commands below. Each command that
// changes the project's data is one step on the editor's undo stack (a
// command run by another command belongs to the outer one's step); choosing
// the active or visible curves, the language and the port are not steps.
// Lives on the user-interface thread.
class ProjectEditor : public QObject, public PointEdits
{
    Q_OBJECT

public:
    // The catalogue and the sink must outlive the editor.
    ProjectEditor(Installation installation, const EngineCatalogue& catalogue, MessageSink& sink,
                  QObject* parent = nullptr);
    ~ProjectEditor() override;

    const Project& project() const { return m_project; }
    const Installation& installation() const { return m_installation; }
    const EngineCatalogue& catalogue() const { return m_catalogue; }

    // ---- Language
    int language() const { return m_language; }
    // Switches the model's texts: the none word of the limiters, the name of
    // an untitled project, Project Info. Any index outside 0..4 shows English.
    void ApplyLanguage(int language);
    const TextSnippets& texts() const { return SnippetsFor(m_language); }
    const QString& noneWord() const { return m_noneWord; }
    // Why a file could not be saved or read, in the interface language once
    // the window asks for it; English by default, the command-line tool's words.
    void SpeakFileFailuresInLanguage() { m_fileFailuresInLanguage = true; }
    const FileTexts& fileTexts() const;

    // ---- Engine lists
    const SortedList& brandList() const { return m_brandList; }
    const SortedList& engineList() const { return m_engineList; }
    void FillBrandList();
    void SelectBrand(const QString& brand);
    // The user picked an engine in the engine list: a fresh project for it.
    void OnEngineListSelection(const QString& engineName);
    // The user turned down a new engine: the lists show the project's own
    // brand (as it was before SelectBrand) and engine again.
    void ShowProjectEngine(const QString& brand);

    // ---- Project and engine
    void InitialProject();
    bool SelectEngineByName(const QString& name);
    void SelectEngineByMotorNr(int motornr);
    void ClearEngine();
    void UpdateAngleScale();
    void UpdateProjectInfo();
    // A unit without an engine number brings its own tooth angle, digital
    // start and program; offset and correction stay.
    void ApplyUnitEngineSettings(float toothAngle, int digitalStartRpm, int programVariant);
    // ---- Expert settings
    // What the expert dialog opens with: the project's values, no correction file.
    ExpertValues expertValues() const;
    // Takes back what the expert dialog closed with. Offset, tooth angle,
    // digital start and program (0 or 1) are taken whichever button closed it;
    // when it was accepted the project no longer names a catalogue engine
    // ("none") and a chosen correction file becomes the project's. Accepted
    // values lie within the kExpert ranges (the dialog refuses others).
    void ApplyExpertSettings(const ExpertValues& values, bool accepted);

    // ---- Mouse editing of the active curve. `gesture` numbers one press of
    // the mouse button: the edits of one gesture are one undo step.
    void InsertPoint(int index, CurvePoint point, int gesture) override;
    void MovePoint(int index, float advance, int gesture) override;
    void DeletePoint(int index) override;

    // ---- What a unit brought (Set Data, Set Settings, a send)
    // Runs `commands` (commands of this editor) as one undo step named `text`.
    void RunAsOneStep(const QString& text, const std::function<void()>& commands);
    void SetJetFlags(int jet1On, int jet2On, int valveControl);
    void SetJetThresholds(const JetThresholds& jet1, const JetThresholds& jet2);
    void SetShiftDelayTime(int ms);
    // The shift-delay mode alone, without the menu's side effects.
    void SetShiftDelayInput(int gearing);
    void SetLimiterLabel(int k, const QString& label);
    void SetCurvePoints(int k, const std::vector<CurvePoint>& points);
    // A send lowered the shift delay time to what the unit takes.
    void ApplySentShiftDelayTime(int ms);

    // ---- Standard options (the user's defaults between runs)
    int standardMotorNr() const { return m_standardMotorNr; }
    int standardCurveCount() const { return m_standardCurveCount; }

    // ---- Files. An empty path means the user cancelled the file dialog.
    enum class OpenResult
    {
        Opened,
        NotOpened,
        Unsupported
    };
    // Replaces the file in one step; the project takes its name only once it is saved.
    bool SaveProject(const QString& path);
    OpenResult OpenProject(const QString& path);
    bool SaveCurve(const QString& path); // the active curve
    bool OpenCurve(const QString& path); // into the active curve
    FileDialogSetup projectSaveDialog() const;
    FileDialogSetup projectOpenDialog() const;
    FileDialogSetup curveDialog() const;
    // Asks, then makes the current engine, curve count, power jets, port and
    // shift delay the user's defaults. False when declined or not written.
    bool SetAsStandardOptions();
    // The window is closing: remember power jets, port, shift delay, language.
    bool WriteOptionsOnExit();

    // ---- Unit options
    void SetCurveCount(int n);
    void TogglePowerJet();
    void ToggleJet1();
    void ToggleJet2();
    void SetShiftDelayMode(int mode);
    void SetShiftDelaySpark(bool retarded);
    // jet 1 or 2; which 0..3 for v1..v4 / w1..w4; delta > 0 is the up arrow.
    void StepJetValue(int jet, int which, int delta);
    void ResetJet(int jet);
    void ResetJetWindowB(int jet);
    void StepGearTime(int delta);

    // ---- Curve rows
    void SelectActiveCurve(int k);
    void ToggleCurveVisible(int k);
    void CopyActiveCurveTo(int k);
    void ResetCurve(int k);
    // One spin step of a curve's rev limiter: 100 rpm between 3300 and 15900,
    // above that no limiter.
    void StepLimiter(int k, int delta);
    // Raises (sign +1) or lowers (-1) every point of the active curve by `amount` degrees.
    void AdjustActiveCurve(int sign, double amount);

    // ---- Undo
    QUndoStack& undoStack() { return m_undo; }
    // The project differs from what was last saved, opened or started.
    bool isModified() const { return !m_undo.isClean(); }

    // ---- Port (PortChoice.h)
    int portChoice() const { return m_portChoice; }
    // The serial device's path when the choice is kPortDevice.
    const QString& portDevice() const { return m_portDevice; }
    void SelectPort(int port, const QString& device = QString());

    // ---- What the window shows
    WindowMarks marks() const { return MarksOf(m_project, m_portChoice); }
    bool activeMark(int k) const { return m_project.active_curve == k; }
    bool visibleMark(int k) const { return m_project.curves.at(std::size_t(k)).visible; }
    QString projectInfoText() const;
    QString projectInfoCaption() const;
    QString shiftDelayText() const;
    const QString& caption() const { return m_caption; }

signals:
    // The controls must show the model again.
    void controlsChanged();
    // The graph must be drawn again.
    void graphChanged();
    // Mouse editing must forget its drag, hover and pointer position.
    void editingStateReset();

private:
    class Step;
    friend class Step;
    // Test code reaches the project through this door only.
    friend struct EditorTestAccess;

    // The texts of what happened to a file: the language's or English.
    const TextSnippets& fileMessageTexts() const;
    const ReadTexts& readTexts() const;
    // Applies the standard options file; false when there is none.
    bool ReadStandardOptions();

    // Runs `change` as the first redo() of one undo step named `text`; inside
    // another step it simply runs. A step that leaves the project as it was
    // is dropped. Steps with the same non-zero gesture merge into one.
    void record(const QString& text, const std::function<void()>& change, int gesture = 0);
    // Runs `change` (a view choice, or a step's own work) without making it a step.
    void unrecorded(const std::function<void()>& change);
    // Runs `change` (a new, opened or engine-chosen project) and starts the
    // undo history afresh.
    void startAfresh(const std::function<void()>& change);
    // Brings back an earlier document with the view's choices fitted to it;
    // the project keeps its file name and the window its caption.
    void restoreDocument(const Project& document);
    std::vector<CurvePoint>& activePoints();
    struct FileReading;
    OpenResult openProjectFile(const QString& path);
    // Opening a file, step by step: the project made ready for the file's
    // lines, each line applied, the previous engine brought back when the
    // file's is not supported, the curves taken and what happened told.
    void prepareForFile(const QString& path);
    void applyFileLine(const FileLine& line, FileReading& reading);
    void startCurveBlock(const FileLine& line, FileReading& reading);
    void bringBackEngine(int previousMotor);
    void finishFile(const QString& path, FileReading& reading);
    // A line that gives a project without an engine its own values; false
    // when the project has an engine or the line was refused.
    bool applyOwnEngineLine(const FileLine& line, ProblemList& problems);
    // The project no longer names an engine: number 0, the first list entry.
    void leaveEngine();
    // The engine list shows the project's engine, or the first entry.
    void selectEngineInList();
    // The serial device the standard options chose, when it is present.
    void selectStandardDevice(const QString& device, const QString& optionsFile);
    bool openCurveFile(const QString& path);

    bool applyMatchingEngines(const std::function<bool(const CEngine&)>& matches);
    void applyEngine(const CEngine& record);
    void afterEngineSelection();
    void showEngineInLists(bool byMotorNr);
    void loadCorrection(bool report);
    void setSpecial190(bool special);
    void toggleJet(int& inUse);
    // Power-jet flags as the jets in use and their availability make them.
    int valveControlOfJets() const;
    // Without a shift-delay input there is no shift-delay time.
    void dropUnusedShiftDelayTime();
    void freshCurves();
    void refresh() { emit controlsChanged(); }
    void repaint() { emit graphChanged(); }
    QString untitledCaption() const;
    void applyValveControl(int flags);
    void showOpenedCurves();
    void takePoint(std::vector<CurvePoint>& points, int curve, CurvePoint point,
                   ProblemList& problems);
    void takePendingCurve(int k, std::optional<int> count, const std::vector<CurvePoint>& points,
                          ProblemList& problems);
    QByteArray standardOptionsText(bool withLanguage) const;
    bool writeStandardOptions(bool withLanguage);

    Installation m_installation;
    const EngineCatalogue& m_catalogue;
    MessageSink& m_sink;
    Project m_project;

    int m_language = 0;
    bool m_fileFailuresInLanguage = false;
    QString m_noneWord;
    SortedList m_brandList;
    SortedList m_engineList;
    int m_portChoice = 0;
    QString m_portDevice;
    int m_standardMotorNr = 0;
    int m_standardCurveCount = 0;

    QString m_caption;

    QUndoStack m_undo;
    bool m_inStep = false;
};
