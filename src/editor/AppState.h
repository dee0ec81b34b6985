#pragma once

#include "Installation.h"
#include "TextSnippets.h"

#include <QObject>
#include <QString>

// What this run of the program has chosen beside the project: the interface
// language, the port to the unit, and the project's file with the window's
// caption. Lives on the user-interface thread.
class AppState : public QObject
{
    Q_OBJECT

public:
    explicit AppState(Installation installation, QObject* parent = nullptr);

    const Installation& installation() const { return m_installation; }

    // Any index outside 0..4 shows English.
    int language() const { return m_language; }
    const TextSnippets& texts() const { return SnippetsFor(m_language); }
    // The word of a limiter without a limit in the language shown.
    const QString& noneWord() const { return texts().noneWord; }
    // Switches the texts; a project never saved is called as the new
    // language calls it.
    void setLanguage(int language);

    // The port (PortChoice.h) and, for kPortDevice, the serial device's path.
    int portChoice() const { return m_portChoice; }
    const QString& portDevice() const { return m_portDevice; }
    void selectPort(int port, const QString& device = QString());

    // The project's file: where it was opened from or last saved to (empty
    // for a new one) and its name (the untitled word while there is none).
    const QString& projectPath() const { return m_projectPath; }
    const QString& fileName() const { return m_fileName; }
    // The file's name, or the language's word for an untitled project with ".tbp".
    QString projectName() const;
    // The project was opened from or saved to `path`, a file called `name`.
    void setFile(const QString& path, const QString& name);
    // A new project: no path, the untitled caption and, unless `keepName`
    // (one picked in the engine list keeps the name it had), the untitled name.
    void setUntitled(bool keepName = false);
    const QString& caption() const { return m_caption; }

signals:
    // The language, the port, the file or the caption changed.
    void changed();

private:
    QString untitledCaption() const;

    Installation m_installation;
    int m_language = 0;
    int m_portChoice = 0;
    QString m_portDevice;
    QString m_projectPath;
    QString m_fileName;
    QString m_caption;
};
