#pragma once

#include <functional>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

// The projects opened or saved last, kept in the user's settings under the
// installation's key, listed in a menu of their own: choosing one opens it.
class RecentProjects : public QObject
{
    Q_OBJECT

public:
    RecentProjects(QString keyName, std::function<void(const QString&)> open,
                   QObject* parent = nullptr);

    // The menu that lists them (the window makes a new one on a language switch).
    void attach(QMenu* menu);
    // `path` first in the list, which keeps the last few.
    void add(const QString& path);

private:
    void fill();

    QString m_keyName;
    std::function<void(const QString&)> m_open;
    QPointer<QMenu> m_menu;
};

// The serial devices present, listed at the end of the Ports menu and found
// anew each time it opens; the one chosen is checked as `chosen` says.
class SerialDeviceItems : public QObject
{
    Q_OBJECT

public:
    SerialDeviceItems(std::function<void(const QString&)> choose,
                      std::function<bool(const QString&)> chosen, QObject* parent = nullptr);

    // The Ports menu (a new one on a language switch: the old items went with the old menu).
    void attach(QMenu* ports);
    void refreshChecks();

private:
    void refresh();

    std::function<void(const QString&)> m_choose;
    std::function<bool(const QString&)> m_chosen;
    QPointer<QMenu> m_menu;
    QList<QAction*> m_items;
};
