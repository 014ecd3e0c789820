/*
 * Fills one world row: its number and three texts.
 */
#include "refdata/RefWorld.h"

void RefWorld::ReadColumns() {
    Index = GetInt("Index");
    Name = GetString("Name");
    Desc = GetString("Desc");
    Icon = GetString("Icon");
}
