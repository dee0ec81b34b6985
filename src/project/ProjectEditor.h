#pragma once

#include "DocumentModel.h"
#include "EditRoom.h"
#include "EngineCatalogue.h"
#include "EngineLists.h"
#include "EngineRules.h"
#include "ExpertValues.h"
#include "Installation.h"
#include "MessageSink.h"
#include "PointEdits.h"
#include "PortChoice.h"
#include "Project.h"
#include "ProjectFileReader.h"
#include "RangeTools.h"
#include "StandardOptions.h"
#include "TextSnippets.h"
#include "WindowMarks.h"

#include <functional>
#include <QObject>
#include <QUndoStack>
#include <utility>

// The door to the project behind the main window. The rules live beside it
// as functions on the project (CurveRules, UnitOptionRules, EngineRules, the
// file reader, the standard options); the editor runs each command of the
// user as one step on its undo stack, keeps the view's choices (language,
// port, the brand and engine lists) and says when the window must show the
// project again. What the window shows of it (marks, Project Info) is
// computed from the project when asked. Lives on the user-interface thread.
class ProjectEditor : public QObject, public PointEdits
{
    Q_OBJECT

public:
    // The catalogue and the sink must outlive the editor.
    ProjectEditor(Installation installation, const EngineCatalogue& catalogue, MessageSink& sink,
                  QObject* parent = nullptr);
    ~ProjectEditor() override;

    const Project& project() const { return m_model.document(); }
    const ProjectView& projectView() const { return m_model.view(); }
    int activeCurve() const { return m_model.view().active_curve; }
    DocumentModel& model() { return m_model; }
    const Installation& installation() const { return m_installation; }
    const EngineCatalogue& catalogue() const { return m_catalogue; }
    EngineSource engineSource() const;

    // ---- Language
    int language() const { return m_language; }
    // Switches the model's texts: the none word of the limiters, the name of
    // an untitled project. Any index outside 0..4 shows English.
    void ApplyLanguage(int language);
    const TextSnippets& texts() const { return SnippetsFor(m_language); }
    const QString& noneWord() const { return m_noneWord; }
    // Why a file could not be saved or read, in the interface language once
    // the window asks for it; English by default, the command-line tool's words.
    void SpeakFileFailuresInLanguage() { m_fileFailuresInLanguage = true; }
    const FileTexts& fileTexts() const;

    // ---- Engine lists (choices of the view)
    const SortedList& brandList() const { return m_lists.brands(); }
    const SortedList& engineList() const { return m_lists.engines(); }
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
    // What the expert dialog opens with: the project's values, no correction file.
    ExpertValues expertValues() const;
    // Takes back what the expert dialog closed with; nothing on Cancel (EngineRules.h).
    void ApplyExpertSettings(const ExpertValues& values, bool accepted);

    // ---- Mouse editing of the active curve. `gesture` numbers one press of
    // the mouse button: the edits of one gesture are one undo step.
    void InsertPoint(int index, CurvePoint point, int gesture) override;
    void MovePoint(int index, float advance, int gesture) override;
    void DeletePoint(int index) override;

    // ---- What a unit brought: `change` (a pure function of the project and
    // the unit's data) applied as one step called by `name` (Set Data, Set Settings).
    using StepName = EditCommand::Name;
    // Nothing when there is no command (a unit this program does not support).
    void ApplyUnitData(const std::optional<EditCommand>& command);
    // A send lowered the shift delay time to what the unit takes.
    void ApplySentShiftDelayTime(int ms);

    // ---- Standard options (the user's defaults between runs)
    int standardMotorNr() const { return m_standard.motorNr; }
    int standardCurveCount() const { return m_standard.curveCount; }
    // Asks, then makes the current engine, curve count, power jets, port and
    // shift delay the user's defaults. False when declined or not written.
    bool SetAsStandardOptions();
    // The window is closing: remember power jets, port, shift delay, language.
    bool WriteOptionsOnExit();

    // ---- Files. An empty path means the user cancelled the file dialog.
    using OpenResult = ::OpenResult;
    // Replaces the file in one step; the project takes its name only once it is saved.
    bool SaveProject(const QString& path);
    // Where the project was opened from or last saved to; empty for a new one.
    const QString& projectPath() const { return m_projectPath; }
    // The file's name; the untitled word, or empty, while there is none.
    const QString& fileName() const { return m_fileName; }
    OpenResult OpenProject(const QString& path);
    bool SaveCurve(const QString& path); // the active curve
    // Another project file read beside this one, to compare with; nothing
    // (and told why) when it cannot be read or its engine is not supported.
    // The project itself stays as it is.
    std::optional<Project> ReadOtherProject(const QString& path);
    bool OpenCurve(const QString& path); // into the active curve

    // ---- Unit options (UnitOptionRules.h)
    void SetCurveCount(int n);
    void TogglePowerJet();
    void ToggleJet1();
    void ToggleJet2();
    void SetShiftDelayMode(int mode);
    void SetShiftDelaySpark(bool retarded);
    void StepJetValue(int jet, int which, int delta);
    void ResetJet(int jet);
    void ResetJetWindowB(int jet);
    void StepGearTime(int delta);

    // ---- Curve rows (CurveRules.h)
    void SelectActiveCurve(int k);
    void ToggleCurveVisible(int k);
    void CopyActiveCurveTo(int k);
    void ResetCurve(int k);
    void StepLimiter(int k, int delta);
    // Raises (sign +1) or lowers (-1) every point of the active curve by `amount` degrees.
    void AdjustActiveCurve(int sign, double amount);

    // ---- Points of the active curve by keys, the points table and the
    // range tools (PointRules.h, RangeTools.h), in the room the mouse has
    // (EditRoom.h: under the limit line, off the fixed stretch). Keys held
    // down give the same non-zero `gesture`: one step.
    void NudgePoint(int index, float rpmStep, float advanceStep, int gesture);
    // The new point's index, or -1 when there was no room.
    int InsertHalfway(int index);
    void DeletePoints(const std::vector<int>& indices);
    // A cell of the points table; refused (nothing changes) with the reason.
    PointProblem SetPoint(int index, CurvePoint point);
    void AddDegrees(PointRange range, double degrees);
    void ScaleAdvance(PointRange range, double percent);
    void StraightenRange(PointRange range);
    void SmoothRange(PointRange range);
    // The active curve takes these points (checked by the caller: the
    // generator, a paste, an import), as one step called by `name`.
    void ReplaceActivePoints(StepName name, const std::vector<CurvePoint>& points);

    // ---- Undo
    QUndoStack& undoStack() { return m_model.undoStack(); }
    // The project differs from what was last saved, opened or started.
    bool isModified() const { return m_model.isModified(); }
    // What Undo and Redo would take back, in the interface language.
    QString undoName() const { return m_model.undoName(texts().steps); }
    QString redoName() const { return m_model.redoName(texts().steps); }

    // ---- Port (PortChoice.h)
    int portChoice() const { return m_portChoice; }
    // The serial device's path when the choice is kPortDevice.
    const QString& portDevice() const { return m_portDevice; }
    void SelectPort(int port, const QString& device = QString());

    // ---- What the window shows
    WindowMarks marks() const { return MarksOf(project(), m_portChoice); }
    bool activeMark(int k) const { return projectView().active_curve == k; }
    bool visibleMark(int k) const { return projectView().isVisible(k); }
    QString projectInfoText() const;
    QList<QStringList> projectInfoRows() const;
    QString projectInfoCaption() const;
    QString shiftDelayText() const;
    const QString& caption() const { return m_caption; }
    // The project's file name; a project never saved is called by the
    // language's word for an untitled project, as the caption calls it.
    QString projectName() const;

signals:
    // The controls must show the model again.
    void controlsChanged();
    // The graph must be drawn again.
    void graphChanged();
    // Mouse editing must forget its drag, hover and pointer position; after
    // a new or opened project or new points of the active curve (pasted,
    // imported, a curve file: `newPoints`) also the chosen points, whose
    // indices meant points before.
    void editingStateReset(bool newPoints);

private:
    // Runs `change` on the document as one undo step called by `name`.
    void record(StepName name, const std::function<void(Project&)>& change, int gesture = 0,
                const QString& argument = {});
    // The command on the active curve's points.
    void recordOnActive(StepName name,
                        const std::function<void(std::vector<CurvePoint>&, const EditRoom&)>& edit,
                        int gesture = 0, const QString& argument = {});
    // The row command on curve k, which becomes the active one.
    void recordOnRow(StepName name, int k, const std::function<void(Project&)>& change);
    // `document` (a new, opened or engine-chosen project) with its curves in
    // use shown; the undo history starts afresh.
    void startAfresh(const Project& document);
    // The document changed: the lists follow its engine, the window shows it.
    void documentChanged(const DocumentChange& change);
    // The lists show the project's engine, chosen by its number (a file, a unit).
    void showChosenEngine();
    void freshProject(Project& p);
    ProjectFileReader reader(Project& p);
    // The texts of what happened to a file: the language's or English.
    const TextSnippets& fileMessageTexts() const;
    // Applies the standard options file; false when there is none.
    bool readStandardOptions(Project& p);
    bool writeStandardOptions(std::optional<int> language);
    QString untitledCaption() const;

    Installation m_installation;
    const EngineCatalogue& m_catalogue;
    MessageSink& m_sink;
    DocumentModel m_model;
    // The file the project was opened from or saved to, or the untitled word.
    QString m_fileName;

    int m_language = 0;
    bool m_fileFailuresInLanguage = false;
    QString m_noneWord;
    EngineChoice m_lists;
    int m_portChoice = 0;
    QString m_portDevice;
    StandardOptions m_standard;
    QString m_caption;

    QString m_projectPath;
    // While a command runs for an engine the user picked in the engine list.
    bool m_pickedInList = false;
    struct PickedInList
    {
        explicit PickedInList(ProjectEditor& e) : editor(e) { editor.m_pickedInList = true; }
        ~PickedInList() { editor.m_pickedInList = false; }
        ProjectEditor& editor;
    };
};
