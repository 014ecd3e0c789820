/*
 * Fills a suffix row; Part is kept exactly as its cell holds it.
 */
#include "refdata/RefUnits.h"

void RefUnits::ReadColumns() {
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}
