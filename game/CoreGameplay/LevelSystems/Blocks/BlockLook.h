// Which of the theme's looks a square shows.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

enum class BlockLook {
    Default,
    Correct,
    RealButNotCorrect,
    Incorrect,
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
