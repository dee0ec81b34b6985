#pragma once

#include "LinkCommand.h"
#include "UnitImage.h"

#include <map>
#include <optional>
#include <QString>

// What the unit on the command's line holds, read whole, with where and when
// it was read; nothing when the run failed (status then holds the exit
// status). Registers in `known` are what the unit is known to hold: they are
// not read again.
std::optional<UnitImage> ReadUnitImage(LinkCommand& command, int& status,
                                       const std::map<int, int>& known = {});

// Writes the image to path in one step; false, and why on stderr, when not.
bool SaveUnitImage(const QString& path, const UnitImage& image);

// The image in a file; nothing, and why on stderr, when it holds none.
std::optional<UnitImage> LoadUnitImage(const QString& path);
