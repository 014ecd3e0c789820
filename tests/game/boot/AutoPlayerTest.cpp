#include <gtest/gtest.h>

#include <cstdio>

#include "boot/AutoPlayer.h"
#include "boot/PlayerHand.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "game/scene/DeckFixture.h"
#include "scene/LandStripView.h"
#include "scene/FlyView.h"

TEST_F(DeckFixture, DebugPanel) {
    OpenFirstLines();
    RunSeconds(1);
    auto* item = StripView(0)->ItemGO();
    for (const char* path : {"landingStrip/productLineUI/btnUpgrade", "landingStrip/productLineUI"}) {
        auto* node = item->Find(path);
        engine::Vec2 p(0.0f);
        bool ok = PlayerHand::ScreenPointOf(*node, p);
        auto hit = engine::ui::UISystem::Instance().Raycast(p);
        std::printf("%s active %d ok %d screen %f %f hit %s\n", path, node->ActiveInHierarchy(), ok, p.x, p.y, hit.node ? hit.node->Path().c_str() : "none");
    }
}
