// An item of the bookstore: shown in its slot when placed, hidden otherwise;
// it enters and leaves with its animations and wears one of the options its
// slot offers. Its record (`persistingItemData`) is, once restored, the very
// entry of the saved record's active-item list, so every option change is in
// the record at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/AnimationHandlerBase.h"
#include "commons/metagame/blueprint/CurrentItemData.h"
#include "commons/metagame/blueprint/CustomizationOptionData.h"
#include "commons/metagame/blueprint/CustomizationOptionHandlerBase.h"
#include "commons/metagame/blueprint/IItemCacher.h"
#include "commons/metagame/blueprint/ItemData.h"
#include "commons/metagame/blueprint/NullAnimationHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::MetaGame::Blueprint {

class ItemController final : public engine::Component {
public:
    using Callback = std::function<void(ItemController&)>;

    // One option as the choice shows it.
    struct OptionView {
        std::string name;
        std::string picture;
        std::shared_ptr<const Blueprint::ItemData> itemData;
        Blueprint::UnlockData unlockData;
        bool owned = false;
    };

    // Authored on the item.
    std::shared_ptr<const Blueprint::ItemData> ItemData;
    std::vector<std::shared_ptr<const CustomizationOptionHandlerBase>> CustomizationHandlers;
    std::vector<std::shared_ptr<const CustomizationOptionData>> CustomizationOptions;
    std::shared_ptr<const Blueprint::CustomizationReceivers> CustomizationReceivers;
    engine::Handle<AnimationHandlerBase> EntryAnimation;
    engine::Handle<AnimationHandlerBase> ExitAnimation;

    // Raised with true when the entry ends, with false when the exit starts.
    engine::Event<bool> OnItemActivationStatusChanged;

    // Takes the options the slot offers (in the slot's order), parents the
    // item under `root` and hides it.
    void Setup(engine::Transform& root, std::vector<std::string>& availableCustomizationOptions);
    void Enter(bool willNotPlayTheEnterAnimation, Callback enterCompleted);
    void Exit(bool willNotPlayTheExitAnimation, Callback exitCompleted);
    void Expedite();
    void SetToOption(std::string optionName);
    void AddToOwnedOptions(const std::string& optionName);
    // Wears the record itself (not a copy) and its option.
    void SetPersistingItemData(std::shared_ptr<CurrentItemData> itemData);
    // The record, stamped with the slot it is in.
    std::shared_ptr<CurrentItemData> GetCurrentItemData(const std::string& containerGuid);
    void SetCacher(const std::shared_ptr<IItemCacher>& itemCacher);
    void Activate() { Enter(false, {}); }

    [[nodiscard]] const std::string& CurrentOption() const;
    [[nodiscard]] const std::vector<OptionView>& CurrentOptions() const { return currentOptions; }
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] bool IsInTransition() const { return currentTransition != nullptr; }
    [[nodiscard]] const std::shared_ptr<CurrentItemData>& PersistingItemData() const {
        return persistingItemData;
    }

private:
    void OnEntryCompleted();
    void OnExitCompleted();
    IBlueprintAnimation& EntryOrNull();
    IBlueprintAnimation& ExitOrNull();

    std::vector<std::shared_ptr<const CustomizationOptionData>> currentCustomizationOptions;
    std::vector<std::unique_ptr<CustomizationOptionHandlerBase>> customizationHandlerInstances;
    NullAnimationHandler nullEntry{"NullEntry"};
    NullAnimationHandler nullExit{"NullExit"};
    IBlueprintAnimation* currentTransition = nullptr;
    Callback onEnterCompleted;
    Callback onExitCompleted;
    // The cache lives with the plugin's scene; the item only refers to it.
    std::weak_ptr<IItemCacher> cacher;
    std::shared_ptr<CurrentItemData> persistingItemData;
    std::vector<OptionView> currentOptions;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
