/*
 * Fills the two menu parts whose content changes while the program runs: recent project paths,
 * read from the user's settings on every fill, and serial devices, looked up each time the Ports
 * menu opens. Both objects are handed a new menu through attach() and hold it by a QPointer, which
 * turns null when Qt deletes that menu. A choice goes back to the owner through the callback given
 * at construction.
 */
#include "MenuLists.h"

#include "InstallationSettings.h"
#include "Ports.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

constexpr int kMaxRecent = 6;

QString RecentKey()
{
    return QStringLiteral("RecentProjects");
}

} // namespace

RecentProjects::RecentProjects(QString keyName, std::function<void(const QString&)> open,
                               QObject* parent)
    : QObject(parent), m_keyName(std::move(keyName)), m_open(std::move(open))
{
}

void RecentProjects::attach(QMenu* menu)
{
    m_menu = menu;
    fill();
}

void RecentProjects::add(const QString& path)
{
    const auto settings = OpenSettings(SettingsScope::User, m_keyName);
    QStringList recent = settings->value(RecentKey()).toStringList();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Taking the path out first moves a known project to the top instead of listing it twice:
    // adding B to A, B, C gives B, A, C.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    settings->setValue(RecentKey(), recent.mid(0, kMaxRecent));
    fill();
}

void RecentProjects::fill()
{
    // add() may run with no menu attached; the path is then stored, and the next attach() shows
    // it.
    if (!m_menu)
        return;
    m_menu->clear();
    const auto settings = OpenSettings(SettingsScope::User, m_keyName);
    const QStringList recent = settings->value(RecentKey()).toStringList();
    for (const QString& path : recent)
        connect(m_menu->addAction(QDir::toNativeSeparators(path)), &QAction::triggered, this,
                [this, path] { m_open(path); });
    m_menu->setEnabled(!recent.isEmpty());
}

SerialDeviceItems::SerialDeviceItems(std::function<void(const QString&)> choose,
                                     std::function<bool(const QString&)> chosen, QObject* parent)
    : QObject(parent), m_choose(std::move(choose)), m_chosen(std::move(chosen))
{
}

void SerialDeviceItems::attach(QMenu* ports)
{
    m_menu = ports;
    m_items.clear(); // they went with the old menu
    connect(ports, &QMenu::aboutToShow, this, &SerialDeviceItems::refresh);
    refresh();
}

void SerialDeviceItems::refreshChecks()
{
    // setChecked() does not emit triggered(), so marking an item here never runs m_choose.
    for (QAction* item : std::as_const(m_items))
        item->setChecked(m_chosen(item->data().toString()));
}

void SerialDeviceItems::refresh()
{
    for (QAction* item : std::as_const(m_items))
        m_menu->removeAction(item);
    qDeleteAll(m_items);
    m_items.clear();
    const QStringList devices = PresentSerialDevices();
    if (devices.isEmpty())
        return;
    m_items << m_menu->addSeparator();
    for (const QString& device : devices) {
        QAction* item = m_menu->addAction(device);
        item->setCheckable(true);
        item->setData(device);
        connect(item, &QAction::triggered, this, [this, device] { m_choose(device); });
        m_items << item;
    }
    refreshChecks();
}
