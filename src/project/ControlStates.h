#pragma once

#include <unordered_map>

// What the window shows of its menu commands and controls, by id
// (ControlIds.h): check marks, and which controls are enabled. A command
// never marked is unchecked; a control never marked is enabled.
class ControlStates
{
public:
    void setChecked(int command, bool checked) { m_checked[command] = checked; }
    void setEnabled(int control, bool enabled) { m_enabled[control] = enabled; }
    template <typename Ids> void setEnabled(const Ids& controls, bool enabled)
    {
        for (int id : controls)
            setEnabled(id, enabled);
    }
    bool isChecked(int command) const;
    bool isEnabled(int control) const;

    // Rows 1 to firstDisabled of the curve rows can be used, the others not.
    void setCurveRows(int firstDisabled);

    friend bool operator==(const ControlStates&, const ControlStates&) = default;

private:
    std::unordered_map<int, bool> m_checked;
    std::unordered_map<int, bool> m_enabled;
};
