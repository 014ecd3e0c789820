/*
 * Each usable coin gets two tweens of equal length, one for its position and one for its alpha,
 * while a third tween on `fx` serves as the clock that hides the whole effect. The tweens are
 * keyed by different targets (rect, image and `fx`), so a replay has to kill them target by target
 * before it resets the coins.
 */
#include "ui/CoinBurstUI.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void CoinBurstUI::Play(engine::Node* fx) {
    if (!fx) return;
    // Stops the hiding timer of an earlier burst; left running, it would switch `fx` off in the
    // middle of this one.
    engine::Tweens::KillAll(fx);
    fx->SetActive(true);
    const int count = fx->ChildCount();
    for (int i = 0; i < count; ++i) {
        engine::Node* coin = fx->Child(i);
        auto* rect = coin->GetComponent<engine::ui::RectTransform>();
        auto* image = coin->GetComponent<engine::ui::Image>();
        // A skipped child still counts in `count`, so its place in the fan stays empty.
        if (!rect || !image) continue;
        engine::Tweens::KillAll(rect);
        engine::Tweens::KillAll(image);
        // Back to the middle and opaque, as the previous burst left the coin at its far point with
        // alpha 0.
        rect->SetAnchoredPosition(engine::Vec2(0.0f));
        image->color.w = 1.0f;
        // Fanned over the upper half, so that the coins rise out of the button.
        float angle = 3.14159265f * (0.15f + 0.7f * static_cast<float>(i) /
                                                 static_cast<float>(std::max(count - 1, 1)));
        // The angles run from 27 to 153 degrees: five coins go to 27, 58.5, 90, 121.5 and 153. A
        // lone coin goes to 27, the max() above keeping its divisor at 1.
        engine::Vec2 to(std::cos(angle) * kDistance, std::sin(angle) * kDistance);
        engine::Tweens::To<engine::Vec2>(
            [rect] { return rect->AnchoredPosition(); },
            [rect](const engine::Vec2& p) { rect->SetAnchoredPosition(p); }, to, kSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetTarget(rect)
            .BindTo(*coin)
            .SetUnscaled();
        engine::Tweens::To<float>([image] { return image->color.w; },
                                  [image](const float& a) { image->color.w = a; }, 0.0f, kSeconds)
            .SetEase(engine::Ease::Linear)
            .SetTarget(image)
            .BindTo(*coin)
            .SetUnscaled();
    }
    // The setter is empty because only the completion matters: the tween lasts as long as the
    // coins' own and then hides `fx`.
    engine::Tweens::Value(0.0f, 1.0f, kSeconds, [](float) {})
        .SetTarget(fx)
        .BindTo(*fx)
        .SetUnscaled()
        .OnComplete([fx] { fx->SetActive(false); });
}
