// The ad backdrops. Sizes are in the canvas's reference units (1080 x 1920).
#include "game/UI/Templates/BackdropTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Templates/TemplateParts.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/Views/Backdrops/BannerBackgroundScreen.h"
#include "game/UI/Views/Backdrops/MrecBackgroundPanel.h"

namespace korvel::Plovets::UI::Templates::BackdropTemplates {

namespace Sorbel = korvel::Commons::Sorbel;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;
using namespace TemplateParts;

namespace {

// The no-ads button's pill, a small gap above the backdrop.
Vector2 NoAdsSize() { return Vector2(150.0f, 64.0f); }
// A fifth of the theme's padding, so a padding of 40 gives 8. Both the pill's offset and
// NoAdsRowHeight read it, so the button and the room kept for it change together.
float NoAdsGap(const UiTheme& t) { return t.Sizes.Padding * 0.2f; }

Sorbel::UiElement& BuildBannerBackground(const UiTemplates& templates, GameObject& root) {
    const UiTheme& t = templates.Theme();
    root.AddComponent<engine::CanvasGroup>();
    engine::RectTransform& rect = UiFactory::RectOf(root);
    // Anchored across the full bottom edge with a zero size delta, the root is as wide as its
    // parent and has no height of its own.
    rect.SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    rect.SetPivot(Vector2(0.5f, 0.0f));
    rect.SetSizeDelta(Vector2::zero());
    rect.SetAnchoredPosition(Vector2::zero());
    auto& screen = root.AddComponent<Views::Backdrops::BannerBackgroundScreen>();
    engine::Image& strip = UiFactory::CreateRoundedImage("BannerBackground", root.transform(),
                                                         Vector2::zero(), t.Palette.Surface, 0.0f);
    engine::RectTransform& stripRect = UiFactory::RectOf(strip.gameObject());
    stripRect.SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    stripRect.SetPivot(Vector2(0.5f, 0.0f));
    stripRect.SetAnchoredPosition(Vector2::zero());
    // The strip is made with zero size and gets no height here; the screen receives its rect so
    // that the height can be set to suit a banner.
    screen.bannerBGRT = &stripRect;
    // The no-ads button sits at the strip's right end, just above the banner (which the ad
    // network draws over the strip); the HUD's bottom bands stand above its row.
    const Vector2 size = NoAdsSize();
    // The pill hangs from the strip's top right corner and is lifted by its own height plus the
    // gap: 64 + 8 = 72 at a padding of 40. As a child of the strip it follows the strip's top
    // edge.
    engine::Button& noAds = PillButton(strip.transform(), "NoAdsButton", templates.Text("SIDE_NO_ADS"),
                                       Vector2(1.0f, 1.0f), size,
                                       Vector2(-t.Sizes.Padding, size.y + NoAdsGap(t)),
                                       t.Palette.Danger, t.Palette.TextOnPrimary, t);
    // The reference stays good after this function returns because the screen is a component of
    // root, the object the button hangs under.
    noAds.onClick.Subscribe([&screen] { screen.OpenNoAdsOfferPanel(); });
    // The strip starts hidden, and its child button with it.
    strip.gameObject().SetActive(false);
    return screen;
}

Sorbel::UiElement& BuildMrecBackground(GameObject& root) {
    root.AddComponent<engine::CanvasGroup>();
    UiFactory::RectOf(root).Stretch();
    return root.AddComponent<Views::Backdrops::MrecBackgroundPanel>();
}

}  // namespace

// One gap below the pill and one above it: at a padding of 40, 64 + 2 * 8 = 80.
float NoAdsRowHeight(const UiTheme& t) { return NoAdsSize().y + 2.0f * NoAdsGap(t); }

const std::vector<std::string>& Names() {
    // These strings must match the ones Element compares with, or a listed name would get an empty
    // builder.
    static const std::vector<std::string> names{"BannerBackgroundScreen", "MrecBackgroundPanel"};
    return names;
}

Sorbel::UiElementBuilder Element(std::shared_ptr<const UiTemplates> templates,
                                 const std::string& name) {
    if (name == "BannerBackgroundScreen") {
        // The shared pointer is captured by value, so the theme and the words live as long as any
        // copy of the builder.
        return [templates](GameObject& root) -> Sorbel::UiElement& {
            return BuildBannerBackground(*templates, root);
        };
    }
    if (name == "MrecBackgroundPanel") {
        return [](GameObject& root) -> Sorbel::UiElement& { return BuildMrecBackground(root); };
    }
    return {};
}

}  // namespace korvel::Plovets::UI::Templates::BackdropTemplates
