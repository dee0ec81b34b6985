#pragma once

#include <functional>
#include <QKeySequence>
#include <QString>
#include <utility>
#include <vector>

class QAction;
class QMenu;

// One entry of a menu, as the window's menu table lists them: a command with
// its text, shortcut, handler and, for a checkable one, the rule that says
// whether it is checked; a line; a heading; a submenu with its own entries;
// or items the window adds itself (undo and redo, lists that change).
struct MenuEntry
{
    enum class Kind
    {
        Command,
        Line,
        Title,
        Submenu,
        Custom
    };
    Kind kind = Kind::Command;
    QString text;
    std::function<void()> run;
    std::function<bool()> checked;
    QKeySequence shortcut;
    std::vector<MenuEntry> entries;
    std::function<void(QMenu*)> custom;

    static MenuEntry command(QString text, std::function<void()> run,
                             std::function<bool()> checked = {}, QKeySequence shortcut = {});
    static MenuEntry line();
    static MenuEntry title(QString text);
    static MenuEntry submenu(QString text, std::vector<MenuEntry> entries);
    static MenuEntry added(std::function<void(QMenu*)> add);
};

// The checkable actions made, each with its rule.
using CheckRules = std::vector<std::pair<QAction*, std::function<bool()>>>;

// Adds `entries` to `menu`; a heading is greyed when `greyTitles`.
void AddMenuEntries(QMenu* menu, const std::vector<MenuEntry>& entries, bool greyTitles,
                    CheckRules& checks);
