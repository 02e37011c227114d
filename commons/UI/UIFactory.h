// The one panel factory of a game: the first one made stays for the whole run and clones
// panel templates under its canvas; a later one removes itself.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"

namespace korvel::Commons::UI {

class UIFactory final : public engine::Component {
public:
    static UIFactory* Instance() { return instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    void SetCanvas(engine::Canvas* value) { canvas = value; }
    [[nodiscard]] engine::Canvas* Canvas() const { return canvas.Get(); }

    // Clones the template at path under the canvas and returns the clone's T; a template
    // without a T throws std::invalid_argument naming both.
    template <class T>
    T& GetPanel(std::string_view path) {
        engine::Canvas* target = canvas.Get();
        engine::GameObject& clone =
            engine::Resources::Instantiate(path, target ? &target->transform() : nullptr);
        T* panel = clone.GetComponent<T>();
        if (panel == nullptr) {
            engine::Object::Destroy(clone);
            throw std::invalid_argument("[UIFactory] template '" + std::string(path) +
                                        "' has no panel of the asked type");
        }
        return *panel;
    }

private:
    static inline engine::Handle<UIFactory> instance;
    engine::Handle<engine::Canvas> canvas;
};

}  // namespace korvel::Commons::UI
