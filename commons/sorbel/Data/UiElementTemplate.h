// One element template: its object name (the id unless CustomId is set),
// its default layer, whether it is built at start-up, and the builder that
// fills a new instance. Template names the builder in the settings file;
// whoever loads the settings attaches Build.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace korvel::Commons::Sorbel {

class UiElement;

// Fills root (already created under its layer, named after the template)
// and returns the element component it added.
using UiElementBuilder = std::function<UiElement&(engine::GameObject& root)>;

struct UiElementTemplate {
    std::string Name;
    std::string CustomId;
    std::string DefaultLayer;
    bool WillBePrewarmed = false;
    std::string Template;
    UiElementBuilder Build;

    const std::string& Id() const { return CustomId.empty() ? Name : CustomId; }

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("CustomId", CustomId);
        v("DefaultLayer", DefaultLayer);
        v("WillBePrewarmed", WillBePrewarmed);
        v("Template", Template);
    }
};

}  // namespace korvel::Commons::Sorbel
