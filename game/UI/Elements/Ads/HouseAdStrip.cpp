// Placing the house banner or MREC at its anchor.
#include "game/UI/Elements/Ads/HouseAdStrip.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace korvel::Plovets::UI::Elements::Ads {

void HouseAdStrip::OnOpened() {
    using engine::AdViewPosition;
    using engine::Vector2;
    const auto position = property ? property->Position : AdViewPosition::BottomCenter;
    const bool banner = !property || property->Format == engine::AdFormat::Banner;
    const int index = static_cast<int>(position);
    // The nine anchors: row 0 top, 1 centre, 2 bottom (as the ad system numbers them).
    const float columns[] = {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 1.0f, 0.0f, 0.5f, 1.0f};
    const float rows[] = {1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f};
    const Vector2 anchor(columns[index], rows[index]);
    engine::RectTransform& rect = engine::UiFactory::RectOf(gameObject());
    if (banner) {
        // A banner takes the whole width at its row.
        rect.SetAnchors(Vector2(0.0f, anchor.y), Vector2(1.0f, anchor.y));
        rect.SetPivot(Vector2(0.5f, anchor.y));
        rect.SetSizeDelta(Vector2(0.0f, bannerHeight));
    } else {
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(Vector2(mrecWidth, mrecHeight));
    }
    rect.SetAnchoredPosition(Vector2::zero());
    UiPanel::OnOpened();
}

}  // namespace korvel::Plovets::UI::Elements::Ads
