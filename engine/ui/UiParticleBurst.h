// A burst of particles on the UI: shapes that leave the middle of the object's rectangle and
// are drawn with the canvas it sits on, in canvas units (scaled to the screen as the canvas
// is). It moves on every frame and removes its object at the end of the frame its last
// particle dies in.
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Transform;

class UiParticleBurst final : public Graphic {
public:
    // A new object under parent, anchored at its middle and moved by offset (canvas units),
    // playing one burst of settings.
    static UiParticleBurst& Play(Transform& parent, const ParticleBurstSettings& settings,
                                 Vector2 offset = Vector2::zero(),
                                 std::string name = "ParticleBurst");

    void SetBurst(const ParticleBurstSettings& settings) { burst_ = ParticleBurst(settings); }
    [[nodiscard]] const ParticleBurst& Burst() const { return burst_; }

    void AppendDraw(DrawList& list, const UiDrawState& state) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    ParticleBurst burst_;
};

}  // namespace engine
