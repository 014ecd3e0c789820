/*
 * Loads the reference tables by handing the static cacheMap of one row class after another to
 * LoadGeneric. Once filled, the rows are reached through those maps, by key or in file order.
 */
#include "refdata/RefDataMgr.h"

#include "refdata/RefAchievement.h"
#include "refdata/RefBoost.h"
#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefMap.h"
#include "refdata/RefMission.h"
#include "refdata/RefShop.h"
#include "refdata/RefSkill.h"
#include "refdata/RefSpin.h"
#include "refdata/RefTipGift.h"
#include "refdata/RefTipGuide.h"
#include "refdata/RefTipNews.h"
#include "refdata/RefUnits.h"
#include "refdata/RefUpgrade.h"
#include "refdata/RefUpgradeLine.h"
#include "refdata/RefWorld.h"

// A row class needs its own line here to be filled by this call; RefSign and RefTask have none, so
// GetRef on their empty maps logs and returns nullptr.
void RefDataMgr::InitBasic() {
    LoadGeneric(RefWorld::cacheMap);
    LoadGeneric(RefBoost::cacheMap);
    LoadGeneric(RefUnits::cacheMap);
    LoadGeneric(RefUpgrade::cacheMap);
    LoadGeneric(RefUpgradeLine::cacheMap);
    LoadGeneric(RefCEO::cacheMap);
    LoadGeneric(RefCEOSkill::cacheMap);
    LoadGeneric(RefShop::cacheMap);
    LoadGeneric(RefAchievement::cacheMap);
    LoadGeneric(RefMission::cacheMap);
    LoadGeneric(RefTipGift::cacheMap);
    LoadGeneric(RefTipGuide::cacheMap);
    LoadGeneric(RefTipNews::cacheMap);
    LoadGeneric(RefSpin::cacheMap);
    LoadGeneric(RefMap::cacheMap);
    LoadGeneric(RefSkill::cacheMap);
    LoadGeneric(RefLanguage::cacheMap);
}
