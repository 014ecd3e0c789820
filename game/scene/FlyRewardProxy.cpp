#include "scene/FlyRewardProxy.h"

#include "engine/scene/Node.h"

void FlyRewardProxy::Hide() {
    if (ItemGO) ItemGO->SetActive(false);
}
