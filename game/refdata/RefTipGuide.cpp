#include "refdata/RefTipGuide.h"

#include "refdata/RowLookup.h"

OrderedMap<int, RefTipGuide> RefTipGuide::cacheMap;

void RefTipGuide::LoadByLine(const CellMap& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    TipGuideType = GetEnum<::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    TipGuildShowType = GetEnum<::TipGuildShowType>("TipGuildShowType");
    Time = GetFloat("Time");
}

const RefTipGuide* RefTipGuide::GetRef(int key) {
    return LookupRow(cacheMap, key, "error RefTipGuide key:");
}
