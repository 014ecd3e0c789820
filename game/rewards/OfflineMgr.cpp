#include "rewards/OfflineMgr.h"

void OfflineMgr::OnPause(bool paused) {
    if (!initialised_) return;
    if (paused) ++pauseCount_;
}
