#pragma once
#include <vector>

#include "refdata/RefMap.h"

// The rows of one campaign round, in ascending Index. A map table that does not hold the 25
// rows 1 to 25 is logged (once a run); its rows are used as they are.
std::vector<const RefMap*> MapRows();
