/*
 * Reads limiter labels as Latin-1, testing for a no-limiter word before looking for a leading
 * number.
 */
#include "LimiterLabel.h"

#include "Numbers.h"
#include "Project.h"
#include "TextSnippets.h"

int LimiterRpm(const QString& label)
{
    return IsNoLimiterWord(label) ? kMaxRpm : LeadingInt(View(label.toLatin1()));
}

bool IsReadableLimiterLabel(const QString& label)
{
    return IsNoLimiterWord(label) || ParseLeadingInt(View(label.toLatin1())).has_value();
}
