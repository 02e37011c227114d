// One tile of the object selection panel: the option's picture and name, a
// ring while it is the selected one and a video badge on an option sold for
// a rewarded video. Its button reports the tile's option to the panel.
#pragma once

#include <functional>
#include <string>

#include "commons/metagame/blueprint/UnlockData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/ObjectSelection/ObjectSelectionOption.h"

namespace korvel::Plovets::UI::Elements::ObjectSelection {

class ObjectContainerUI final : public engine::Component {
public:
    // (tile, option index, whether the change plays its effect)
    using SelectedCallback = std::function<void(ObjectContainerUI&, int, bool)>;

    // Authored in the template.
    engine::Handle<engine::RectTransform> objectImage;
    engine::Handle<engine::Button> selectButton;
    engine::Handle<engine::GameObject> watchRVButton;
    engine::Handle<engine::GameObject> selectedIndicator;
    engine::Handle<engine::Text> nameText;
    // Played before a press is reported.
    std::function<void()> buttonFeedback;

    // Shows the option's picture and name and keeps what a press reports.
    void Initialize(const ObjectSelectionOption& option, int optionIndex,
                    SelectedCallback onObjectSelected);
    // The tile's button: only a selectable tile reports its option.
    void SelectObject();
    void MakeSelected();
    void MakeDeselected();
    void Toggle(bool active);
    void UpdateSelectable(bool isSelectable);

    [[nodiscard]] int OptionIndex() const { return optionIndex; }
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const korvel::Commons::MetaGame::Blueprint::UnlockData& GetUnlockData() const {
        return unlockData;
    }
    [[nodiscard]] bool IsSelected() const;
    [[nodiscard]] bool CanBeSelected() const { return canBeSelected; }

private:
    void DrawPicture(const ObjectOptionPicture& picture);
    void UpdateNonStandardItemIndicators(const ObjectSelectionOption& option);

    SelectedCallback objectSelectedCallback;
    bool canBeSelected = false;
    int optionIndex = -1;
    korvel::Commons::MetaGame::Blueprint::UnlockData unlockData;
    std::string name;
};

}  // namespace korvel::Plovets::UI::Elements::ObjectSelection
