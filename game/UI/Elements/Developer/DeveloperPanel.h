// A developer panel (the menu, the tuning panel, the level analyser, the crash tests, the
// ad panel): a themed card whose labels, shown parts and fill bars are refreshed from its
// property every frame while it is open, and whose buttons send their command names to the
// property. A press on the overlay behind it sends "Close".
#pragma once

#include <string>
#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Developer/DeveloperPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Developer {

class DeveloperPanel final : public korvel::Commons::Sorbel::UiPanel<DeveloperPanelProperty> {
public:
    static constexpr const char* CloseCommand = "Close";

    // Filled by the template builder.
    void BindText(std::string slot, engine::Text& text);
    void BindShown(std::string slot, engine::GameObject& part);
    void BindFill(std::string slot, engine::Image& fill);

    // What a button of the panel does.
    void Command(const std::string& name);
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override;
    // Reads every slot from the property now.
    void Refresh();

protected:
    void OnOpened() override;
    void LateUpdate() override;

private:
    template <class T>
    struct Slot {
        std::string name;
        engine::Handle<T> target;
    };
    std::vector<Slot<engine::Text>> texts_;
    std::vector<Slot<engine::GameObject>> shown_;
    std::vector<Slot<engine::Image>> fills_;
};

}  // namespace korvel::Plovets::UI::Elements::Developer
