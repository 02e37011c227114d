// An item's set-up, transitions and options.
#include "commons/metagame/blueprint/ItemController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace korvel::Commons::MetaGame::Blueprint {

namespace {

// Prepares an item for a slot, runs its entry and exit, and applies options to it. Setup comes
// first: it builds the option list and handler copies that SetToOption works with, and a record if
// there is none. Enter and Exit share one pattern: store the callback, listen to the animation,
// then complete or play it. persistingItemData is a shared record changed in place, so whoever
// holds it sees each new option.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " oak " first is 1 and last is 3, so 3 - 1 + 1 = 3 characters are taken.
    return text.substr(first, last - first + 1);
}

}  // namespace

void ItemController::Setup(engine::Transform& root,
                           std::vector<std::string>& availableCustomizationOptions) {
    customizationHandlerInstances.clear();
    // Trims the caller's own list in place, so the names can be compared exactly below.
    for (auto& name : availableCustomizationOptions) {
        name = Trimmed(name);
    }
    // Option order follows the slot's list, not the authored one, and unknown names are dropped.
    // With authored red and oak, the list oak, gold, red gives oak at 0 and red at 1.
    currentCustomizationOptions.clear();
    for (const auto& name : availableCustomizationOptions) {
        for (const auto& option : CustomizationOptions) {
            if (option && option->name == name) {
                currentCustomizationOptions.push_back(option);
                break;
            }
        }
    }
    const std::string defaultOption =
        currentCustomizationOptions.empty() ? std::string() : currentCustomizationOptions[0]->name;
    // A record that is already there is kept, so setting the item up again does not lose its
    // chosen or owned options.
    if (!persistingItemData) {
        persistingItemData = std::make_shared<CurrentItemData>();
        persistingItemData->itemId = ItemData ? ItemData->id : std::string();
        persistingItemData->customizationOptionId = defaultOption;
        persistingItemData->ownedCustomizations = {defaultOption};
    }
    currentOptions.clear();
    const auto& owned = persistingItemData->ownedCustomizations;
    for (const auto& option : currentCustomizationOptions) {
        // Filled in the same order as currentCustomizationOptions, so a position found here is
        // also valid for the handlers.
        currentOptions.push_back(
            {option->name, option->uiRepresentation, ItemData, option->UnlockData,
             std::find(owned.begin(), owned.end(), option->name) != owned.end()});
    }
    transform().SetParent(&root, false);
    transform().SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    gameObject().SetActive(false);
    for (const auto& handler : CustomizationHandlers) {
        if (!handler) {
            continue;
        }
        auto copy = handler->Clone();
        copy->SetOptionData(currentCustomizationOptions);
        copy->SetReceivers(CustomizationReceivers);
        customizationHandlerInstances.push_back(std::move(copy));
    }
}

// Never returns null: without an authored animation the item's own nullEntry stands in, so Enter
// needs no separate path.
IBlueprintAnimation& ItemController::EntryOrNull() {
    if (auto* authored = EntryAnimation.Get()) {
        return *authored;
    }
    return nullEntry;
}

IBlueprintAnimation& ItemController::ExitOrNull() {
    if (auto* authored = ExitAnimation.Get()) {
        return *authored;
    }
    return nullExit;
}

void ItemController::Enter(bool willNotPlayTheEnterAnimation, Callback enterCompleted) {
    gameObject().SetActive(true);
    onEnterCompleted = std::move(enterCompleted);
    IBlueprintAnimation& entry = EntryOrNull();
    currentTransition = &entry;
    // Added before the animation is started, as Complete may end it at once. The handle lets the
    // listener do nothing if the item has been destroyed by then.
    entry.AddListener([self = engine::Handle<ItemController>(this)](IBlueprintAnimation&) {
        if (auto* item = self.Get()) {
            item->OnEntryCompleted();
        }
    });
    if (willNotPlayTheEnterAnimation) {
        entry.Complete();
    } else {
        entry.Restart();
        entry.Execute();
    }
}

void ItemController::Exit(bool willNotPlayTheExitAnimation, Callback exitCompleted) {
    // Raised when the exit begins, while the entry raises true only at its end, so an item in
    // transition does not count as active.
    OnItemActivationStatusChanged.Raise(false);
    // The item must be active for its exit to be seen; OnExitCompleted hides it again.
    gameObject().SetActive(true);
    onExitCompleted = std::move(exitCompleted);
    IBlueprintAnimation& exit = ExitOrNull();
    currentTransition = &exit;
    exit.AddListener([self = engine::Handle<ItemController>(this)](IBlueprintAnimation&) {
        if (auto* item = self.Get()) {
            item->OnExitCompleted();
        }
    });
    if (willNotPlayTheExitAnimation) {
        exit.Complete();
    } else {
        exit.Restart();
        exit.Execute();
    }
}

void ItemController::OnEntryCompleted() {
    OnItemActivationStatusChanged.Raise(true);
    currentTransition = nullptr;
    // The callback is moved out before it runs, so it can start another Enter without its new
    // callback being wiped here.
    if (auto done = std::exchange(onEnterCompleted, nullptr)) {
        done(*this);
    }
}

void ItemController::OnExitCompleted() {
    currentTransition = nullptr;
    // Runs before the item is hidden and moved to the cache root, so the callback still finds it
    // in its place.
    if (auto done = std::exchange(onExitCompleted, nullptr)) {
        done(*this);
    }
    gameObject().SetActive(false);
    // The cache may already be gone, in which case the item is hidden but keeps its parent.
    if (auto cache = cacher.lock()) {
        if (auto* root = cache->Root()) {
            transform().SetParent(root, true);
        }
    }
}

void ItemController::Expedite() {
    if (currentTransition != nullptr) {
        currentTransition->Expedite();
    }
}

// Applies the first option with that name through every handler, then records it as worn and
// owned. An unknown name is logged and leaves both look and record as they were.
void ItemController::SetToOption(std::string optionName) {
    optionName = Trimmed(optionName);
    for (std::size_t i = 0; i < currentOptions.size(); ++i) {
        if (currentOptions[i].name != optionName) {
            continue;
        }
        for (auto& handler : customizationHandlerInstances) {
            handler->ApplyOption(static_cast<int>(i));
        }
        AddToOwnedOptions(optionName);
        persistingItemData->customizationOptionId = optionName;
        return;
    }
    engine::Debug::LogError("Option name " + optionName + " is invalid for item " +
                            gameObject().name());
}

void ItemController::AddToOwnedOptions(const std::string& optionName) {
    auto& owned = persistingItemData->ownedCustomizations;
    if (std::find(owned.begin(), owned.end(), optionName) == owned.end()) {
        owned.push_back(optionName);
    }
}

void ItemController::SetPersistingItemData(std::shared_ptr<CurrentItemData> itemData) {
    // The record is swapped first, so SetToOption writes to the new one. It must not be null, and
    // Setup must have run, or no option will match.
    persistingItemData = std::move(itemData);
    SetToOption(persistingItemData->customizationOptionId);
}

std::shared_ptr<CurrentItemData> ItemController::GetCurrentItemData(
    const std::string& containerGuid) {
    // The slot's guid is filled in only here, on the shared record itself, so callers get the live
    // object and not a copy.
    persistingItemData->containerId = containerGuid;
    return persistingItemData;
}

void ItemController::SetCacher(const std::shared_ptr<IItemCacher>& itemCacher) {
    gameObject().SetActive(false);
    if (itemCacher && itemCacher->Root() != nullptr) {
        transform().SetParent(itemCacher->Root(), false);
    }
    cacher = itemCacher;
}

const std::string& ItemController::CurrentOption() const {
    // Static, so the returned reference stays valid when there is no record.
    static const std::string none;
    return persistingItemData ? persistingItemData->customizationOptionId : none;
}

bool ItemController::IsShown() const {
    return gameObject().activeSelf();
}

}  // namespace korvel::Commons::MetaGame::Blueprint
