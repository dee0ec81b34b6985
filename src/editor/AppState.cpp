/*
 * Holds the language, port, file name and caption of this run and emits one common signal after
 * each setter has updated its fields. Names and captions of unsaved projects are built from the
 * current language's texts, so they are renewed when the language changes.
 */
#include "AppState.h"

#include "FixedTexts.h"
#include "PortChoice.h"

AppState::AppState(Installation installation, QObject* parent)
    : QObject(parent), m_installation(std::move(installation)), m_caption(Fixed().templateCaption)
{
}

void AppState::setLanguage(int language)
{
    // Both values must be taken before m_language changes, because texts() and untitledCaption()
    // follow it and the old word could no longer be recognised.
    const QString oldUntitled = texts().untitled;
    const bool untitledCaptionShown = m_caption == untitledCaption();
    m_language = language;
    if (m_fileName == oldUntitled)
        m_fileName = texts().untitled;
    if (untitledCaptionShown || m_fileName == texts().untitled)
        m_caption = untitledCaption();
    emit changed();
}

void AppState::selectPort(int port, const QString& device)
{
    m_portChoice = port;
    // A device path is kept only for kPortDevice; any other choice clears the earlier one.
    m_portDevice = port == kPortDevice ? device : QString();
    emit changed();
}

QString AppState::projectName() const
{
    if (m_fileName.isEmpty() || m_fileName == texts().untitled)
        return texts().untitled + QStringLiteral(".tbp");
    return m_fileName;
}

void AppState::setFile(const QString& path, const QString& name)
{
    m_projectPath = path;
    m_fileName = name;
    m_caption = m_installation.caption(name);
    emit changed();
}

void AppState::setUntitled(bool keepName)
{
    m_projectPath.clear();
    if (!keepName)
        m_fileName = texts().untitled;
    m_caption = untitledCaption();
    emit changed();
}

QString AppState::untitledCaption() const
{
    return m_installation.caption(texts().untitled + QStringLiteral(".tbp"));
}
