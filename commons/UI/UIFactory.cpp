// Keeping one panel factory.
#include "commons/UI/UIFactory.h"

namespace korvel::Commons::UI {

// The first instance to wake claims the static slot and survives scene loads; a later one destroys
// its own object and leaves the slot alone.
void UIFactory::Awake() {
    if (UIFactory* existing = instance.Get(); existing != nullptr && existing != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void UIFactory::OnDestroy() {
    // A destroyed duplicate must not clear the first one's slot.
    if (instance.Get() == this)
        instance = nullptr;
}

}  // namespace korvel::Commons::UI
