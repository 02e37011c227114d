// Frame hooks of the UI.
#include "engine/ui/UiModule.h"

#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
Vector2 ScreenOf(Engine& engine) {
    return Vector2(static_cast<float>(engine.platform().ScreenWidth()),
                   static_cast<float>(engine.platform().ScreenHeight()));
}
}  // namespace

UiModule::UiModule(Engine& engine) {
    // The handlers capture this, so the subscriptions are held as members and the module cannot be
    // copied.
    input_ = engine.Phase(FramePhase::Input).SubscribeScoped([this](Engine& e) { OnInput(e); });
    build_ = engine.Phase(FramePhase::BuildFrame).SubscribeScoped([this](Engine& e) {
        OnBuildFrame(e);
    });
}

void UiModule::OnInput(Engine& engine) {
    // Pointer positions are hit-tested against the layout of this frame's screen.
    UiSystem::Layout(ScreenOf(engine));
}

void UiModule::OnBuildFrame(Engine& engine) {
    const Vector2 screen = ScreenOf(engine);
    SceneRenderer::AppendDraw(engine.frame());
    // Laid out a second time because code that ran since the input phase may have moved, added or
    // resized UI.
    UiSystem::Layout(screen);
    UiSystem::AppendDraw(engine.frame(), screen);
    // Sorting comes last, once scene and UI items are both in the list, so that their keys are
    // ordered together.
    engine.frame().Sort();
}

}  // namespace engine
