// Scene requests of the meta-plugin host stand-in.
#include "commons/metagame/MetaSystem.h"

#include "engine/core/SceneManager.h"

namespace korvel::Commons::MetaGame {

void MetaSystem::SetCamera(engine::GameObject* camera) {
    camera_ = camera;
}

void MetaSystem::LoadScene(std::function<void()> onLoaded) {
    Track(engine::SceneManager::LoadSceneAsync(SceneName, engine::LoadSceneMode::Additive),
          std::move(onLoaded));
}

void MetaSystem::DestroyScene(std::function<void()> onUnloaded) {
    Track(engine::SceneManager::UnloadSceneAsync(SceneName), std::move(onUnloaded));
}

void MetaSystem::Track(std::shared_ptr<engine::AsyncOperation> operation,
                       std::function<void()> onDone) {
    // A newer request replaces an unfinished one.
    pending_ = std::move(operation);
    onPendingDone_ = std::move(onDone);
    noticedDone_ = false;
}

void MetaSystem::UpdateFrame() {
    if (!pending_ || !pending_->isDone()) {
        return;
    }
    if (!noticedDone_) {
        noticedDone_ = true;
        return;
    }
    pending_.reset();
    noticedDone_ = false;
    auto done = std::move(onPendingDone_);
    onPendingDone_ = nullptr;
    if (done) {
        done();
    }
}

}  // namespace korvel::Commons::MetaGame
