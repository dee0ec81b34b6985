// "Get Settings": what the unit was built for.
#include "GetSettingsDialog.h"

#include "DialogUnits.h"

#include "SessionTexts.h"

#include <QLabel>
#include <QPushButton>

// ---------------------------------------------------------------- CSettingsDlg

CSettingsDlg::CSettingsDlg(LinkContext context, MessageSink& sink, QWidget* parent)
    : UnitQueryDialog(std::move(context), sink, SessionKind::Settings, parent)
{
    const SettingsTexts& t = SettingsTextsFor(language());
    setFixedSize(Dlu(0, 0, 198, 121).size());
    m_overview = new QLabel(readyText(t), this);
    m_overview->setGeometry(Dlu(7, 7, 184, 91));
    m_overview->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_overview->setWordWrap(true);
    // Left to itself, QLabel guesses the format and would draw text that looks like markup as rich
    // text.
    m_overview->setTextFormat(Qt::PlainText);
    addButtons({t.getSettingsCaption, t.setSettingsCaption, t.okCaption},
               {Dlu(7, 100, 59, 14), Dlu(69, 100, 59, 14), Dlu(132, 100, 59, 14)});
}

// The session is stored in m_session before the run starts, since onFinished and set() read the
// result from there.
void CSettingsDlg::get()
{
    if (isRunning())
        return;
    const Installation& inst = m_context.installation;
    m_session = std::make_unique<SettingsSession>(*m_context.catalogue, m_transport, language(),
                                                  inst.applicationName + inst.applicationVersion,
                                                  UnitCheckTextsFor(language()));
    // One run per opening of the dialog.
    m_get->setEnabled(false);
    // Over USB the dialog cannot be left by OK during the run; onFinished gives the button back.
    if (m_transport == LinkTransport::Usb)
        m_ok->setEnabled(false);
    // A USB run that cannot start closes the dialog, as OK was just disabled. Over another line
    // the dialog stays open.
    if (!startRun(*m_session) && m_transport == LinkTransport::Usb)
        accept();
}

void CSettingsDlg::onStep(const StepResult& step)
{
    showMessages(step);
}

void CSettingsDlg::onFinished(LinkFailure failure)
{
    m_ok->setEnabled(true);
    // After a failure the text shown before the run stays.
    if (failure != LinkFailure::None)
        return;
    m_overview->setText(m_session->overviewText());
    // The overview is shown whatever the outcome, but only a completed session may be applied.
    m_set->setEnabled(m_session->outcome() == SettingsSession::Outcome::Completed);
}

// Checks the outcome itself, as it can be called without the button. The callback is tested
// because calling an empty std::function throws.
void CSettingsDlg::set()
{
    if (!m_session || m_session->outcome() != SettingsSession::Outcome::Completed)
        return;
    if (m_context.setSettings)
        m_context.setSettings(m_session->result());
}

QString CSettingsDlg::overviewText() const
{
    return m_overview->text();
}
