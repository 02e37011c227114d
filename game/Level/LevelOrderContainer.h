// The level names in play order.
#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Fields.h"

namespace korvel::Plovets::Level {

// Keeps the play order as plain names; an entry's position is its meaning, since
// PlovetsWorldParameters picks names by index and then looks up the level data.
struct LevelOrderContainer {
    std::vector<std::string> levelNamesInOrder;

    const std::vector<std::string>& LevelNamesInOrder() const { return levelNamesInOrder; }

    template <class V>
    void Fields(V& v) {
        v(engine::Required("levelNamesInOrder"), levelNamesInOrder);
    }

    friend bool operator==(const LevelOrderContainer&, const LevelOrderContainer&) = default;
};

}  // namespace korvel::Plovets::Level
