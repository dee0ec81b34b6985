#pragma once

#include <QString>

// Whether the window shows its points table beside the graph: off until the
// user shows it, then remembered per user under the key.
bool ReadPointsTableShown(const QString& keyName);
void WritePointsTableShown(const QString& keyName, bool shown);
