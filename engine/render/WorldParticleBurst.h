// A burst of particles in the world: shapes that leave the object's position in world units,
// drawn by every camera that sees the object's layer, sorted like a sprite. It moves on every
// frame and removes its object at the end of the frame its last particle dies in.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleBurst.h"

namespace engine {

class WorldParticleBurst final : public Component {
public:
    // A new object at a world position playing one burst of settings.
    static WorldParticleBurst& Play(const ParticleBurstSettings& settings, Vector3 position,
                                    std::string name = "ParticleBurst");

    void SetBurst(const ParticleBurstSettings& settings) { burst_ = ParticleBurst(settings); }
    [[nodiscard]] const ParticleBurst& Burst() const { return burst_; }
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    void Update() override;

private:
    ParticleBurst burst_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
