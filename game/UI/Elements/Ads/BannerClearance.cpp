// Lifting a bottom band over the banner's backdrop.
#include "game/UI/Elements/Ads/BannerClearance.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Views/Backdrops/BannerBackgroundScreen.h"

namespace korvel::Plovets::UI::Elements::Ads {

float BannerClearance::Lift() const {
    const auto* strip = backdrop.Get();
    if (strip == nullptr || !strip->gameObject().activeInHierarchy())
        return restingY;
    return restingY + strip->sizeDelta().y + aboveBackdrop;
}

void BannerClearance::OnEnable() {
    // The backdrop's screen is open for the whole run, from before the first level.
    if (backdrop.Get() == nullptr) {
        if (auto* screen =
                engine::Object::FindObjectOfType<Views::Backdrops::BannerBackgroundScreen>(true))
            backdrop = screen->bannerBGRT;
    }
    LateUpdate();
}

void BannerClearance::LateUpdate() {
    engine::RectTransform& rect = engine::UiFactory::RectOf(gameObject());
    const float lift = Lift();
    if (std::abs(rect.anchoredPosition().y - lift) > 0.01f)
        rect.SetAnchoredPosition(engine::Vector2(rect.anchoredPosition().x, lift));
}

}  // namespace korvel::Plovets::UI::Elements::Ads
