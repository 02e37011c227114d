// Finding or making the routine host.
#include "commons/Jobs/JobManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace korvel::Commons::Jobs {

// Hands out one shared host: the remembered one unless it is being destroyed, else one found in
// the scene, else a new one. Quitting or destruction clears the memory, so a later request
// searches again.
JobManager& JobManager::Instance() {
    if (JobManager* current = instance_.Get(); current != nullptr && !current->isDestroying()) {
        return *current;
    }
    JobManager* found = engine::Object::FindObjectOfType<JobManager>();
    if (found == nullptr) {
        engine::GameObject& host = engine::GameObject::Create("JobManaber");
        engine::Object::DontDestroyOnLoad(host);
        found = &host.AddComponent<JobManager>();
    }
    instance_ = found;
    return *found;
}

void JobManager::Forget() {
    // Another JobManager being destroyed must not clear the remembered one.
    if (instance_.Get() == this) {
        instance_.Reset();
    }
}

void JobManager::OnApplicationQuit() {
    Forget();
}

void JobManager::OnDestroy() {
    Forget();
}

}  // namespace korvel::Commons::Jobs
