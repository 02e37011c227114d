// The reward icon pools and their badge templates.
#include "game/UI/Feedback/RewardIconPools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Feedback/PoolableUI.h"

namespace korvel::Plovets::UI::Feedback {

namespace {

// Builds a badge template for each entry of one icon table and registers the matching pools with
// the factory. RegisterTemplates derives each look from the theme and registers it
// unconditionally, while Register adds a fixed look only where a template is absent. Both go
// through RegisterBadge and TemplateName, so they agree on names and structure.
struct BadgeLook {
    engine::Color fill;
    engine::Color glyphColor;
    std::string glyph;
    float size;
};

// The builder captures the look by value because it can run after this call has returned and its
// parameter is gone.
void RegisterBadge(const std::string& pool, BadgeLook look) {
    engine::Resources::RegisterTemplate(
        RewardIconPools::TemplateName(pool), [look](engine::GameObject& root) {
            engine::RectTransform& rect = engine::UiFactory::RectOf(root);
            rect.SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
            rect.SetSizeDelta(engine::Vector2(look.size, look.size));
            engine::Image& badge = engine::UiFactory::CreateRoundedImage(
                "Badge", root.transform(), engine::Vector2(look.size, look.size), look.fill, 0.5f,
                true);
            // The badge and its glyph both ignore raycasts, so an icon flying over a button does
            // not take the tap meant for it.
            badge.SetRaycastTarget(false);
            // The glyph scales with the badge: a size of 48 gives a font size of 29.76.
            engine::Text& glyph = engine::UiFactory::CreateText(
                "Glyph", badge.transform(), look.glyph, look.size * 0.62f, look.glyphColor);
            glyph.SetFace(engine::FontFace::Icons);
            glyph.SetRaycastTarget(false);
            // This has to be the same component type that Register gives the factory for the pool.
            root.AddComponent<PoolableUI>();
        });
}

}  // namespace

const std::vector<RewardIconPools::Icon>& RewardIconPools::Icons() {
    // Built once on the first call, so the returned reference stays valid. Two pools may share a
    // glyph, as "heart" and "infinite_life" do, but pool names must differ because they form the
    // template names.
    static const std::vector<Icon> icons{{"coin", "coin"},
                                         {"gem", "gem"},
                                         {"heart", "heart"},
                                         {"infinite_life", "heart"},
                                         {"hammer", "hammer"},
                                         {"golden_hammer", "golden_hammer"},
                                         {"freeze_time_booster", "freeze_time"},
                                         {"block_placer_booster", "block_placer"},
                                         {"letter_indicator_booster", "letter_indicator"},
                                         {"rv_skip", "skip"}};
    return icons;
}

std::string RewardIconPools::TemplateName(const std::string& pool) { return "RewardIcon_" + pool; }

void RewardIconPools::RegisterTemplates(const UiTheme& theme) {
    for (const Icon& icon : Icons()) {
        const std::string pool = icon.pool;
        // Colour follows the pool name, not the glyph: "golden_hammer" takes the coin colour,
        // "infinite_life" the heart colour, and "hammer" or "gem" falls through to the primary
        // colour.
        const bool coin = pool == "coin" || pool == "golden_hammer";
        const bool heart = pool == "heart" || pool == "infinite_life";
        RegisterBadge(pool, {coin ? theme.Palette.Coin : heart ? theme.Palette.Heart
                                                               : theme.Palette.Primary,
                             theme.Palette.TextOnPrimary, theme.Icon(icon.glyph),
                             theme.Sizes.IconFontSize * 1.1f});
    }
}

void RewardIconPools::Register(Infrastructure::PlovetsPoolFactory& factory) {
    for (const Icon& icon : Icons()) {
        factory.Register<PoolableUI>(icon.pool);
        // The check keeps themed templates in place when they were registered first.
        if (!engine::Resources::HasTemplate(TemplateName(icon.pool)))
            RegisterBadge(icon.pool, {engine::Color(0.95f, 0.75f, 0.2f, 1.0f),
                                      engine::Color(1.0f, 1.0f, 1.0f, 1.0f), "", 48.0f});
    }
}

}  // namespace korvel::Plovets::UI::Feedback
