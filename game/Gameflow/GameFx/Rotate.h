// Spins its object around its own axes: eulerAngles degrees per second,
// times speed.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Marlix::Visual {

class Rotate final : public engine::Component {
public:
    float speed = 1.0f;
    engine::Vector3 eulerAngles{0.0f, 90.0f, 0.0f};

protected:
    void Update() override;
};

}  // namespace Marlix::Visual
