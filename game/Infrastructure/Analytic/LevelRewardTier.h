// The size class of a level-end coin reward.
#pragma once

namespace korvel::Plovets::Infrastructure::Analytic {

enum class LevelRewardTier { Small = 0, Medium = 1, Big = 2 };

}  // namespace korvel::Plovets::Infrastructure::Analytic
