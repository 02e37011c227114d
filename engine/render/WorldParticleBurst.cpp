// Moving a world burst; SceneRenderer draws it.
#include "engine/render/WorldParticleBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// Sets up an object around one burst, then moves the particles each frame until they are done and
// the object destroys itself, so the returned reference must not be kept beyond that.
WorldParticleBurst& WorldParticleBurst::Play(const ParticleBurstSettings& settings,
                                             Vector3 position, std::string name) {
    GameObject& object = GameObject::Create(std::move(name));
    object.transform().SetPosition(position);
    auto& burst = object.AddComponent<WorldParticleBurst>();
    burst.SetBurst(settings);
    return burst;
}

void WorldParticleBurst::Update() {
    // Unscaled time keeps the burst moving while the time scale is 0.
    burst_.Update(burst_.Settings().unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (burst_.Done())
        Object::Destroy(gameObject());
}

}  // namespace engine
