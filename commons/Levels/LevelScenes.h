// The scene names of a game's levels, in level order.
#pragma once

#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Levels {

// A settings record that keeps scene names in a plain list together with a name prefix. Fields
// hands both members to a visitor under their keys, and the defaults are an empty list and
// "Level_".
class LevelScenes final : public ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Levels.LevelScenes";

    std::vector<std::string> names;
    std::string levelNamePrefix = "Level_";

    [[nodiscard]] const std::string& LevelNamePrefix() const { return levelNamePrefix; }

    template <class V>
    void Fields(V& v) {
        v("names", names);
        v("levelNamePrefix", levelNamePrefix);
    }
};

}  // namespace korvel::Commons::Levels
