#include "rewards/TimeMgr.h"

#include "engine/core/Time.h"
#include "shell/LocalSave.h"

void TimeMgr::Init() {
    autoSaveTimer = 0;
}

void TimeMgr::Update() {
    Update(engine::Time::DeltaTime());
}

void TimeMgr::Update(float dt) {
    autoSaveTimer += dt;
    if (autoSaveTimer >= autoSaveDuration) {
        autoSaveTimer = 0;
        LocalSave::SaveData();
    }
}
