// Settings of the infinite-lives period: the id of its countdown and the icon views show.
#pragma once

#include <string>

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

struct InfiniteLivesSettings {
    std::string timerId = "InfiniteLivesTimer";
    // Sprite name.
    std::string icon;

    template <class V>
    void Fields(V& v) {
        v("timerId", timerId);
        v("icon", icon);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
