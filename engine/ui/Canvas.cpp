// Canvas hierarchy queries.
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

// Answers questions about a canvas's place in the hierarchy by walking the parent transforms on
// each call; no result is cached, so a moved canvas gives fresh answers. The root, scale and
// sorting queries all build on ParentCanvas.
void Canvas::Awake() {
    gameObject().ReplaceTransform<RectTransform>();
    if (Engine* engine = Engine::Current()) {
        engine->Service<UiModule>();
    }
}

RectTransform& Canvas::rectTransform() const {
    return gameObject().ReplaceTransform<RectTransform>();
}

Canvas* Canvas::ParentCanvas() const {
    // Starts one level up: if a canvas could find itself, the loops that climb to the root would
    // not end.
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas()) {
        canvas = parent;
    }
    return *canvas;
}

float Canvas::scaleFactor() const {
    const Canvas* canvas = this;
    while (const Canvas* parent = canvas->ParentCanvas()) {
        canvas = parent;
    }
    // A factor set on a nested canvas is not read here; the root's applies throughout.
    return canvas->scaleFactor_;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting_) {
        return sortingOrder_;
    }
    const Canvas* parent = ParentCanvas();
    return parent != nullptr ? parent->EffectiveSortingOrder() : sortingOrder_;
}

}  // namespace engine
