#include "refdata/RefTipNews.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefTipNews> RefTipNews::cacheMap;

void RefTipNews::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    Title = GetString("Title");
    Desc = GetString("Desc");
}

const RefTipNews* RefTipNews::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefTipNews key:");
}
