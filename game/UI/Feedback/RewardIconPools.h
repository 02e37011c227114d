// The pools of flying reward icons, one per icon the game flies ("coin", "gem", "heart",
// "infinite_life", "hammer", "golden_hammer", "freeze_time_booster", "block_placer_booster",
// "letter_indicator_booster", "rv_skip"), and the scene templates they clone: a small round
// badge with the icon's glyph, drawn in the theme's colours.
#pragma once

#include <string>
#include <vector>

#include "game/Infrastructure/Pools/PlovetsPoolFactory.h"
#include "game/UI/Theme/UiTheme.h"

namespace korvel::Plovets::UI::Feedback {

class RewardIconPools {
public:
    struct Icon {
        const char* pool;
        const char* glyph;  // the theme's icon name
    };
    [[nodiscard]] static const std::vector<Icon>& Icons();
    // "RewardIcon_coin" for the pool "coin".
    [[nodiscard]] static std::string TemplateName(const std::string& pool);

    // The icon templates in the theme's colours and glyphs (replacing earlier ones).
    static void RegisterTemplates(const UiTheme& theme);
    // Every icon pool's element type; templates not registered yet get plain ones.
    static void Register(Infrastructure::PlovetsPoolFactory& factory);
};

}  // namespace korvel::Plovets::UI::Feedback
