#include "ProjectFiles.h"

#include "FileSaving.h"
#include "ProjectFile.h"
#include "UnitOptionRules.h"
#include "ViewRules.h"

#include <QFileInfo>

ProjectFiles::ProjectFiles(DocumentModel& model, AppState& state, EngineSource source,
                           MessageSink& sink)
    : m_model(model), m_state(state), m_source(std::move(source)), m_sink(sink)
{
}

const TextSnippets& ProjectFiles::messageTexts() const
{
    return SnippetsFor(m_failuresInLanguage ? m_state.language() : 0);
}

const FileTexts& ProjectFiles::fileTexts() const
{
    return messageTexts().files;
}

ProjectFileReader ProjectFiles::reader(Project& p)
{
    return ProjectFileReader(p, m_source, m_state.noneWord(), messageTexts().reading, m_sink);
}

void ProjectFiles::freshen(Project& p) const
{
    p.v = {};
    p.w = {};
    for (IgnitionCurve& curve : p.curves)
        curve.reset(m_state.noneWord());
}

void ProjectFiles::start(const Project& document)
{
    m_model.startWith(document, ViewOfNewProject(document));
}

void ProjectFiles::newProject()
{
    if (!m_model.mayChange())
        return;
    Project p = m_model.document();
    // A new project is untitled whether or not the standard options could
    // be read: keeping the last file's name would let Save overwrite that
    // file with the new project.
    m_state.setUntitled();
    if (!readStandardOptions(p)) {
        p.power_jet_available = false;
        p.valve_control = 0;
        p.gearing = 0;
        p.curve_count = kBuiltInCurveCount;
        ClearEngine(p);
        p.angle_scale = AngleScale{};
    }
    p.max_rpm = kMaxRpm;
    p.table_base_rpm = kTableBaseRpm;
    freshen(p);
    start(p);
}

void ProjectFiles::newProjectFor(const QString& engineName)
{
    if (!m_model.mayChange())
        return;
    Project p = m_model.document();
    freshen(p);
    p.engine_name = engineName;
    SelectEngineByName(p, m_source, engineName, m_sink);
    m_state.setUntitled(true);
    start(p);
}

OpenResult ProjectFiles::open(const QString& path)
{
    // Refused before reading: not even what a file of another engine holds
    // before its engine line is taken in.
    if (!m_model.mayChange())
        return OpenResult::NotOpened;
    Project p = m_model.document();
    const OpenResult result = reader(p).readProject(path);
    const QString name = QFileInfo(path).fileName();
    switch (result) {
    case OpenResult::Opened:
        // An opened project starts its own history.
        m_state.setFile(QFileInfo(path).absoluteFilePath(), name);
        m_model.startWith(p, ViewOfCurvesInUse(p));
        break;
    case OpenResult::Unsupported:
        // What was read before the engine line stays, as no step.
        m_state.setFile(m_state.projectPath(), name);
        m_model.amend([&p](Project& shown) { shown = p; });
        break;
    case OpenResult::NotOpened:
        // The project and its history stay; the view shows its curves in use.
        m_model.choose(
            [](ProjectView& view, const Project& shown) { view = ViewOfCurvesInUse(shown); });
        break;
    }
    return result;
}

bool ProjectFiles::save(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray text = ToCrLf(ProjectFileText(m_model.document(), m_state.noneWord()));
    if (!SaveFileAtomically(path, text, m_sink, fileTexts()))
        return false;
    m_state.setFile(QFileInfo(path).absoluteFilePath(), QFileInfo(path).fileName());
    m_model.markSaved();
    return true;
}

bool ProjectFiles::openCurve(const QString& path)
{
    if (!m_model.mayChange())
        return false;
    bool opened = false;
    const int k = m_model.view().active_curve;
    m_model.run({.name = &UndoTexts::openCurve,
                 .change = [&](Project& p) { opened = reader(p).readCurve(path, k); },
                 .newPoints = true});
    return opened;
}

bool ProjectFiles::saveCurve(const QString& path)
{
    if (path.isEmpty())
        return false;
    const IgnitionCurve& curve =
        m_model.document().curves.at(std::size_t(m_model.view().active_curve));
    return SaveFileAtomically(path, ToCrLf(CurveBlock(curve, m_state.noneWord())), m_sink,
                              fileTexts());
}

std::optional<Project> ProjectFiles::readOther(const QString& path)
{
    Project other;
    for (IgnitionCurve& curve : other.curves)
        curve.reset(m_state.noneWord());
    if (reader(other).readProject(path) != OpenResult::Opened)
        return std::nullopt;
    return other;
}

bool ProjectFiles::readStandardOptions(Project& p)
{
    const QString path = m_state.installation().standardOptionsFile();
    const ReadTexts& texts = messageTexts().reading;
    const std::optional<StandardOptions> options =
        ReadStandardOptions(path, p, m_source, texts, m_sink);
    if (!options)
        return false;
    m_standard = *options;
    if (const auto pick = PortOfOptions(*options, m_state.portChoice(), path, texts, m_sink))
        m_state.selectPort(pick->port, pick->device);
    return true;
}

bool ProjectFiles::writeStandardOptions(std::optional<int> language)
{
    StandardOptions options = m_standard;
    options.port = m_state.portChoice();
    options.device = m_state.portDevice();
    return WriteStandardOptions(m_state.installation(), options, m_model.document(), language,
                                m_sink, fileTexts());
}

bool ProjectFiles::setAsStandardOptions()
{
    // Asked nothing: the options a locked project stands for stay as they are.
    if (!m_model.mayChange())
        return false;
    const Installation& installation = m_state.installation();
    const Message question{m_state.texts().standardQuestion + installation.applicationName +
                               installation.applicationVersion + QStringLiteral("?"),
                           MessageIcon::Warning};
    if (!m_sink.askYesNo(question))
        return false;
    m_standard.motorNr = m_model.document().motornr;
    m_standard.curveCount = m_model.document().curve_count;
    // The project takes the flags of the jets in use too: a change of the
    // document, so one step like any other.
    m_model.run(OptionCommands::settleJetFlags());
    return writeStandardOptions(std::nullopt);
}

bool ProjectFiles::writeOptionsOnExit()
{
    // Without a documents folder and a name there is no place for the file:
    // after a failed installation check nothing is written to the working folder.
    const Installation& installation = m_state.installation();
    if (installation.docsFolder.isEmpty() || installation.applicationName.isEmpty())
        return false;
    return writeStandardOptions(m_state.language());
}
