#include "ui/SoundMgr.h"

#include "shell/LocalAssetMgr.h"

void SoundMgr::PlayMusic(const std::string& name) {
    if (LocalAssetMgr::Instance().Load_Music(name)) currentMusic_ = name;
}
