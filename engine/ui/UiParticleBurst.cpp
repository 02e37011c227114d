// Moving and drawing a UI burst.
#include "engine/ui/UiParticleBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine {

UiParticleBurst& UiParticleBurst::Play(Transform& parent, const ParticleBurstSettings& settings,
                                       Vector2 offset, std::string name) {
    // CreateRect stretches the object over its parent, so the anchors are then pulled together to
    // the middle. The 1 by 1 size does not limit the particles: AppendDraw uses the rectangle only
    // for its centre and takes sizes from the burst.
    RectTransform& rect = UiFactory::CreateRect(std::move(name), parent);
    rect.SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rect.SetSizeDelta(Vector2(1.0f, 1.0f));
    rect.SetAnchoredPosition(offset);
    auto& burst = rect.gameObject().AddComponent<UiParticleBurst>();
    burst.SetBurst(settings);
    return burst;
}

void UiParticleBurst::Awake() {
    Graphic::Awake();
    // Decoration: presses go through to what is under it.
    SetRaycastTarget(false);
}

void UiParticleBurst::Update() {
    // With unscaledTime set the burst keeps its speed even while game time is slowed or stopped.
    burst_.Update(burst_.Settings().unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (burst_.Done())
        Object::Destroy(gameObject());
}

void UiParticleBurst::AppendDraw(DrawList& list, const UiDrawState& state) const {
    // Alpha and size are the same for all particles of the burst, so one test here skips the whole
    // drawing when nothing would show.
    const float alpha = burst_.Alpha() * state.alpha;
    const float size = burst_.Size() * state.scale;
    if (alpha <= 0.0f || size <= 0.0f)
        return;
    const float centreX = state.rect.x + state.rect.width * 0.5f;
    const float centreY = state.rect.y + state.rect.height * 0.5f;
    // With the centre at (400, 300), scale 2, a particle at (10, 20) and a size of 8 pixels, the
    // square's top left corner is at x = 400 + 20 - 4 = 416 and y = 300 - 40 - 4 = 256.
    for (const ParticleBurst::Particle& particle : burst_.Particles()) {
        DrawItem item;
        item.kind = DrawKind::Shape;
        item.key = state.key;
        item.shape = burst_.Shape();
        item.cornerRadius = item.shape == ShapeKind::RoundedRect ? size * 0.25f : 0.0f;
        // Canvas units are y up, the screen is y down.
        item.rect = DrawRect{centreX + particle.position.x * state.scale - size * 0.5f,
                             centreY - particle.position.y * state.scale - size * 0.5f, size, size};
        // The graphic's own colour tints each particle, while alpha brings in the fade of the
        // burst and of the canvas groups.
        item.color = ToDrawColor(particle.color * color(), alpha);
        item.clip = state.clip;
        item.name = name();
        list.Add(std::move(item));
    }
}

}  // namespace engine
