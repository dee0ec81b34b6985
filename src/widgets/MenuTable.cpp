/*
 * Builds menus from tables of entries. The static makers fill in the fields their kind needs, and
 * AddMenuEntries() walks a table and calls itself for submenus. The rules for check marks are
 * collected here but not evaluated, so the caller has to run them to set the marks.
 */
#include "MenuTable.h"

#include <QMenu>

MenuEntry MenuEntry::command(QString text, std::function<void()> run, std::function<bool()> checked,
                             QKeySequence shortcut)
{
    MenuEntry entry;
    entry.text = std::move(text);
    entry.run = std::move(run);
    entry.checked = std::move(checked);
    entry.shortcut = std::move(shortcut);
    return entry;
}

MenuEntry MenuEntry::line()
{
    MenuEntry entry;
    entry.kind = Kind::Line;
    return entry;
}

MenuEntry MenuEntry::title(QString text)
{
    MenuEntry entry;
    entry.kind = Kind::Title;
    entry.text = std::move(text);
    return entry;
}

MenuEntry MenuEntry::submenu(QString text, std::vector<MenuEntry> entries)
{
    MenuEntry entry;
    entry.kind = Kind::Submenu;
    entry.text = std::move(text);
    entry.entries = std::move(entries);
    return entry;
}

MenuEntry MenuEntry::added(std::function<void(QMenu*)> add)
{
    MenuEntry entry;
    entry.kind = Kind::Custom;
    entry.custom = std::move(add);
    return entry;
}

namespace {

void AddCommand(QMenu* menu, const MenuEntry& entry, CheckRules& checks)
{
    QAction* action = menu->addAction(entry.text);
    action->setShortcut(entry.shortcut);
    if (entry.checked) {
        action->setCheckable(true);
        // The list holds a bare pointer to an action the menu owns, so it must not be used once
        // the menu is gone.
        checks.emplace_back(action, entry.checked);
    }
    // With the menu as context, the connection ends when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, menu, entry.run);
}

} // namespace

void AddMenuEntries(QMenu* menu, const std::vector<MenuEntry>& entries, bool greyTitles,
                    CheckRules& checks)
{
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Command:
            AddCommand(menu, entry, checks);
            break;
        case MenuEntry::Kind::Line:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Title:
            // A heading: no command of its own, and the line under it.
            menu->addAction(entry.text)->setEnabled(!greyTitles);
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Submenu:
            // The submenu adds to the same list, so one pass over `checks` reaches checkable
            // actions at every depth.
            AddMenuEntries(menu->addMenu(entry.text), entry.entries, greyTitles, checks);
            break;
        case MenuEntry::Kind::Custom:
            entry.custom(menu);
            break;
        }
    }
}
