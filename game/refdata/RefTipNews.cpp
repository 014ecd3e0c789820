/*
 * Fills a news tip row; a missing text column logs and gives empty text.
 */
#include "refdata/RefTipNews.h"

void RefTipNews::ReadColumns() {
    Index = GetInt("Index");
    Title = GetString("Title");
    Desc = GetString("Desc");
}
