/*
 * Looks ids up with find and not operator[], so a question never adds an entry that operator==
 * would then see.
 */
#include "ControlStates.h"

#include "ControlIds.h"
#include "Project.h"

bool ControlStates::isChecked(int command) const
{
    auto it = m_checked.find(command);
    return it != m_checked.end() && it->second;
}

bool ControlStates::isEnabled(int control) const
{
    auto it = m_enabled.find(control);
    return it == m_enabled.end() || it->second;
}

// Counts rows from zero: with firstDisabled 2, rows 0 and 1 are enabled and the rest disabled.
void ControlStates::setCurveRows(int firstDisabled)
{
    for (int k = 0; k < kCurveCount; ++k) {
        const bool enabled = k < firstDisabled;
        const auto i = std::size_t(k);
        setEnabled(Ctl::kVisibleCheck[i], enabled);
        setEnabled(Ctl::kActiveCheck[i], enabled);
        setEnabled(Ctl::kRowLabel[i], enabled);
        setEnabled(Ctl::kLimiterSpin[i], enabled);
    }
}
