// The audio system's scene presence: steps the system every frame and late
// frame while both live.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace korvel::Commons::Audio {

class AudioSystem;

class AudioSystemDriver final : public engine::Component {
public:
    explicit AudioSystemDriver(std::weak_ptr<AudioSystem> system) : system_(std::move(system)) {}

protected:
    void Update() override;
    void LateUpdate() override;

private:
    std::weak_ptr<AudioSystem> system_;
};

}  // namespace korvel::Commons::Audio
