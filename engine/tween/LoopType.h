// How a looping tween repeats: from the start each time, or back and forth.
#pragma once

namespace engine {

enum class LoopType { Restart, Yoyo };

}  // namespace engine
