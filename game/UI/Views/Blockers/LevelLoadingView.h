// Opens the level-loading cover when the game flow starts building or tearing down a level and
// closes it when that is done.
#pragma once

#include "commons/sorbel/Core/Sorbel.h"

namespace korvel::Plovets::UI::Views::Blockers {

class LevelLoadingView final {
public:
    explicit LevelLoadingView(korvel::Commons::Sorbel::Sorbel& root) : root_(root) {}

    void Open();
    void Close();

private:
    korvel::Commons::Sorbel::Sorbel& root_;
};

}  // namespace korvel::Plovets::UI::Views::Blockers
