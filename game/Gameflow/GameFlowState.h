// Where the game flow stands: loading or showing a level (core) or the
// bookstore (meta).
#pragma once

namespace korvel::Plovets::Gameflow {

enum class GameFlowState {
    Uninitialized = 0,
    LoadingCore = 1,
    CoreLoaded = 2,
    LoadingMeta = 3,
    MetaLoaded = 4
};

}  // namespace korvel::Plovets::Gameflow
