// What one frame shows: a list of draw items built after the frame's logic
// and handed to the platform to paint. (A minimal form; the renderer defines
// the real items.)
#pragma once

#include <vector>

namespace engine {

struct DrawItem {
    int kind = 0;
};

class DrawList {
public:
    void Clear() { items.clear(); }
    bool empty() const { return items.empty(); }
    std::vector<DrawItem> items;
};

}  // namespace engine
