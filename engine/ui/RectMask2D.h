// Clips everything below it to its rectangle, for drawing and for pointer
// hit tests alike; a scroll view's viewport carries one.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
protected:
    void Awake() override;
};

}  // namespace engine
