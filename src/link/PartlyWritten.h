#pragma once

#include "ImageTexts.h"
#include "SendPlan.h"
#include "UnitImage.h"

#include <vector>

// What a unit holds after a run that began on `before` and made `made`
// writes, then stopped: the last write made may not have reached it, so it
// counts as not made. A send of the changes from this image then writes
// what is still missing.
UnitImage PartlyWrittenImage(const UnitImage& before, const std::vector<RegisterWrite>& made);

// What a run that stopped after `made` of its `planned` writes left in the
// unit, in the tuner's words: "The unit is partly written: 355 of 1882
// registers; curves 1, 2: new; curve 3: partly written; curves 4, 5, 6: as
// before."
QString PartlyWrittenText(const std::vector<RegisterWrite>& planned,
                          const std::vector<RegisterWrite>& made,
                          const ImageTexts& texts = ImageTextsFor(0));
