#pragma once

// The commands of every rule file, for those who run them; and what the
// window shows of a project.
#include "CurveRules.h"
#include "EngineRules.h"
#include "PointRules.h"
#include "ProjectInfo.h"
#include "RangeTools.h"
#include "UnitOptionRules.h"
#include "ViewRules.h"
#include "WindowMarks.h"
