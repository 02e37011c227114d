// Sections opened one after another, bought tasks' items, section completion
// and the timed edit mode.
#include "game/Metagame/Bookstore/BookstoreSystem.h"

#include <algorithm>
#include <stdexcept>

#include "game/Gameflow/GameFx/GameFxRaiser.h"
#include "engine/core/Object.h"
#include "game/Metagame/Roaming/RoamingEntity.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"

namespace korvel::Plovets::Metagame {

namespace {

// Drives the bookstore's progress: it opens a section, unlocks the slots of bought tasks,
// completes the section once all its tasks are done and then opens the successor, with a timed
// edit mode beside that. current is the section that completion acts on, set from the saved record
// when the scene opens or by OpenSection. Changes to the bookstore go through the plugin, while
// observers are told of openings and completions. Callbacks handed to the plugin, the timers and
// the unlock interrupt hold the system weakly, so a late one does nothing after it is gone.
template <class T>
void AddOnce(std::vector<T*>& list, T* entry) {
    if (entry != nullptr && std::find(list.begin(), list.end(), entry) == list.end()) {
        list.push_back(entry);
    }
}

// Observers may unregister while they are told: each is told from a copy.
template <class T, class F>
void TellEach(const std::vector<T*>& list, F&& tell) {
    const auto snapshot = list;
    for (auto* observer : snapshot) {
        tell(*observer);
    }
}

}  // namespace

// Narrows the host's general pointers to the types the bookstore needs. A null pointer and one of
// another class both come out of the cast as null, so both throw here.
std::shared_ptr<BookstoreSystem> BookstoreSystem::Create(
    const std::shared_ptr<korvel::Commons::MetaGame::IMetaPlugin>& plugin,
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
    std::shared_ptr<Wallet> wallet, std::shared_ptr<Timers> timers) {
    auto blueprint = std::dynamic_pointer_cast<Plugin>(plugin);
    if (!blueprint) {
        throw std::invalid_argument(
            "[BookstoreSystem] The meta-plugin host did not load the bookstore plugin");
    }
    auto parameters = std::dynamic_pointer_cast<BookstoreParameters>(record);
    if (!parameters) {
        throw std::invalid_argument(
            "[BookstoreSystem] The settings record is not a BookstoreParameters");
    }
    return std::make_shared<BookstoreSystem>(std::move(parameters), std::move(blueprint),
                                             std::move(wallet), std::move(timers));
}

BookstoreSystem::BookstoreSystem(std::shared_ptr<BookstoreParameters> parameters,
                                 std::shared_ptr<Plugin> blueprint, std::shared_ptr<Wallet> wallet,
                                 std::shared_ptr<Timers> timers)
    : parameters(std::move(parameters)),
      blueprint(std::move(blueprint)),
      wallet(std::move(wallet)),
      timers(std::move(timers)) {
    // this-> matters: the plain name means the constructor's argument, which has already been
    // moved from and is null.
    if (!this->parameters) {
        throw std::invalid_argument("[BookstoreSystem] No settings record");
    }
    // Without sections the map stays empty, and any later lookup through Section throws.
    if (this->parameters->Sections) {
        for (const auto& section : this->parameters->Sections->All) {
            if (!sectionDataMap.emplace(section->name, section).second) {
                throw std::invalid_argument("[BookstoreSystem] Two sections have the id '" +
                                            section->name + "'");
            }
        }
    }
}

void BookstoreSystem::IntroduceAnalytics(
    std::shared_ptr<korvel::Commons::MetaGame::Blueprint::IBlueprintAnalyticsProvider>
        provider) {
    analyticsProvider = std::move(provider);
    if (blueprint) {
        blueprint->IntroduceAnalytics(analyticsProvider);
    }
}

// The constructor accepts a null plugin, so methods that cannot work without one fetch it here.
// The text in what opens the error's explanation.
BookstoreSystem::Plugin& BookstoreSystem::RequirePlugin(const char* what) const {
    if (!blueprint) {
        throw std::logic_error(std::string("[BookstoreSystem] ") + what +
                               " needs the bookstore plugin");
    }
    return *blueprint;
}

// Throws instead of returning null, so callers use the result unchecked; where tells which source
// held the bad id.
std::shared_ptr<PlovetsMetaSection> BookstoreSystem::Section(const std::string& id,
                                                             const char* where) const {
    const auto found = sectionDataMap.find(id);
    if (found == sectionDataMap.end()) {
        throw std::invalid_argument(std::string("[BookstoreSystem] ") + where + " names '" + id +
                                    "', which is not a bookstore section");
    }
    return found->second;
}

std::string BookstoreSystem::SectionDisplayName(const std::string& sectionId) const {
    const auto found = sectionDataMap.find(sectionId);
    if (found == sectionDataMap.end() || found->second->displayName.empty())
        return sectionId;
    return found->second->displayName;
}

// Turns the saved lists into a current section. A new save, with both lists empty, opens the first
// section; a save with completed sections but none under construction opens the last one's
// successor. The lists are asked again at each step, because UnlockSection may have changed them.
void BookstoreSystem::OnMetaSceneIsOpen() {
    auto& plugin = RequirePlugin("Opening the bookstore");
    auto& record = *plugin.Persistence();
    if (record.StagesUnderConstructionList().empty() && record.UnlockedStageList().empty()) {
        UnlockSection(parameters->FirstSectionId);
    }
    if (record.StagesUnderConstructionList().empty() && !record.UnlockedStageList().empty()) {
        const auto last = Section(record.UnlockedStageList().back(), "The saved completed list");
        if (!last->SectionToUnlockOnCompletion.empty()) {
            UnlockSection(last->SectionToUnlockOnCompletion);
        }
    }
    if (!record.StagesUnderConstructionList().empty()) {
        current = Section(record.StagesUnderConstructionList().front(),
                          "The saved under-construction list");
        InitializePretutorialElements();
    } else {
        // Reached when the finished bookstore has no next section, and also when the opening asked
        // for above has put nothing under construction, for instance because the interrupt holds
        // it back.
        current = nullptr;
    }
}

// Runs both when the scene opens and in each UnlockSection, so a character's Initialize may be
// called more than once.
void BookstoreSystem::InitializePretutorialElements() {
    for (auto* character : engine::Object::FindObjectsOfType<Roaming::RoamingEntity>(true)) {
        character->Initialize();
    }
}

void BookstoreSystem::UnlockSection(const std::string& sectionId) {
    // Checked now, so that a bad id is reported to the caller and not later
    // from a tutorial's continuation.
    (void)Section(sectionId, "The section to open");
    InitializePretutorialElements();
    // The id is captured by value, because the interrupt may run this long after the caller's
    // string is gone.
    auto rest = [weak = weak_from_this(), sectionId] {
        if (auto self = weak.lock()) {
            self->OpenSection(sectionId);
        }
    };
    // An interrupt that returns true takes over the opening and has to call rest itself when it is
    // ready. On false, or with no interrupt, the section opens right here.
    if (unlockInterrupt && unlockInterrupt(rest)) {
        return;
    }
    rest();
}

void BookstoreSystem::OpenSection(const std::string& sectionId) {
    current = Section(sectionId, "The section to open");
    // A coming-soon section stops here: observers are told, but the plugin unlocks neither the
    // section nor its free item, and no effect is raised.
    if (current->IsComingSoon) {
        NotifySectionUnlockedObservers("");
        return;
    }
    auto& plugin = RequirePlugin("Opening a section");
    plugin.UnlockSection(sectionId);
    NotifySectionUnlockedObservers(sectionId);
    plugin.UnlockItem(current->ItemControllerToAutoUnlock);
    Gameflow::GameFx::RaiseFxEvent(Gameflow::GameFx::GameFxEvents::NewSectionUnlocked);
}

void BookstoreSystem::Expedite() {
    if (blueprint) {
        blueprint->Expedite();
    }
}

// A null task, a task of another kind or one without items is ignored. Only the first item's slot
// is unlocked, which fits the one item per task that the sections loader creates.
void BookstoreSystem::SetTaskIsPending(const std::shared_ptr<Task>& task) {
    const auto itemTask = std::dynamic_pointer_cast<UnlockableItemTask>(task);
    if (!itemTask || itemTask->Items.empty()) {
        return;
    }
    RequirePlugin("Buying a task").UnlockItem(itemTask->Items.front().slotGuid);
}

void BookstoreSystem::SetPendingTaskCompleted() {
    if (!current) {
        return;
    }
    // With two of three tasks complete nothing happens yet. all_of is true for an empty list, so a
    // section without tasks counts as done.
    const bool allDone = std::all_of(current->Tasks.begin(), current->Tasks.end(),
                                     [](const auto& task) { return task->IsComplete; });
    if (allDone) {
        ForceCompleteCurrentSection(false);
    }
}

void BookstoreSystem::ForceCompleteCurrentSection(bool willJustNotify) {
    if (!current) {
        return;
    }
    // This copy keeps the section alive and the same even if an observer changes current.
    const auto section = current;
    // Observers hear of the completion before the plugin is asked for it, so IsSectionCompleted
    // may still say false while they are told.
    NotifySectionCompletedObservers(*section);
    if (willJustNotify) {
        return;
    }
    // The next section waits for the plugin's callback, so it does not open before the completion
    // is reported done.
    RequirePlugin("Completing a section")
        .CompleteSection(section->name, [weak = weak_from_this()] {
            if (auto self = weak.lock()) {
                self->OnSectionCompletionDone();
            }
        });
}

void BookstoreSystem::OnSectionCompletionDone() {
    // The last section has no successor: the bookstore is finished.
    if (current && !current->SectionToUnlockOnCompletion.empty()) {
        UnlockSection(current->SectionToUnlockOnCompletion);
    }
}

void BookstoreSystem::NotifySectionCompletedObservers(const PlovetsMetaSection& section) {
    TellEach(sectionCompletedObservers,
             [&section](ISectionCompletedEventObserver& o) { o.SectionCompleted(section); });
}

void BookstoreSystem::NotifySectionUnlockedObservers(const std::string& id) {
    TellEach(sectionUnlockedObservers, [&id](ISectionUnlockObserver& o) { o.NewSectionUnlocked(id); });
}

// The list holds bare pointers and ignores null and repeats. An observer has to be removed before
// it is destroyed.
void BookstoreSystem::AddToSectionUnlockListeners(ISectionUnlockObserver* observer) {
    AddOnce(sectionUnlockedObservers, observer);
}

void BookstoreSystem::RemoveFromSectionUnlockListeners(ISectionUnlockObserver* observer) {
    std::erase(sectionUnlockedObservers, observer);
}

void BookstoreSystem::RegisterOnSectionCompletedEvent(ISectionCompletedEventObserver* observer) {
    AddOnce(sectionCompletedObservers, observer);
}

void BookstoreSystem::UnregisterOnSectionCompletedEvent(ISectionCompletedEventObserver* observer) {
    std::erase(sectionCompletedObservers, observer);
}

bool BookstoreSystem::IsSectionCompleted(const std::string& sectionId) const {
    if (!blueprint || !blueprint->Persistence()) {
        return false;
    }
    // The plugin's unlocked list holds the completed sections; those still being built are in its
    // under-construction list.
    const auto& done = blueprint->Persistence()->UnlockedStageList();
    return std::find(done.begin(), done.end(), sectionId) != done.end();
}

bool BookstoreSystem::HasEverOpenedMeta() const {
    return blueprint && blueprint->Persistence() && blueprint->Persistence()->HasEverLaunchedMeta();
}

void BookstoreSystem::ActivateEditModeCommand(std::function<void()> deactivationCallback,
                                              std::function<void()> customizationCallback) {
    // Fetched first, so that a missing plugin throws before any edit state has changed.
    auto& plugin = RequirePlugin("The edit mode");
    editModeDeactivationCallback = std::move(deactivationCallback);
    this->customizationCallback = std::move(customizationCallback);
    // Starting again while a timer runs cancels it, so the old countdown cannot end the new edit
    // mode.
    if (!expectedEditTimerId.empty() && timers) {
        timers->CancelTimer(expectedEditTimerId);
    }
    expectedEditTimerId.clear();
    if (timers) {
        expectedEditTimerId = timers->RegisterTimer(
            parameters->EditDisableTimerDuration, [weak = weak_from_this()](const std::string& id) {
                if (auto self = weak.lock()) {
                    self->OnEditTimerEnded(id);
                }
            });
    }
    editModeOn = true;
    plugin.RequestMetaEditStatus(true);
}

void BookstoreSystem::StartItemCustomization() {
    // A choice has been made, so the countdown stops; the edit mode itself stays on until the edit
    // is committed or reverted.
    if (!expectedEditTimerId.empty()) {
        if (timers) {
            timers->CancelTimer(expectedEditTimerId);
        }
        expectedEditTimerId.clear();
    }
    // The member is emptied before the call, so the callback runs at most once for each
    // activation.
    if (auto callback = std::exchange(customizationCallback, nullptr)) {
        callback();
    }
}

void BookstoreSystem::CommitEdit(const CommitResult& commitResult) {
    const auto& cost = parameters->EditCost;
    // ReadFile limits the price to 0 through 2147483647, so the cast loses nothing for a record
    // read from file.
    const int amount = static_cast<int>(cost.value);
    int missing = 0;
    // A free edit skips the wallet altogether, which may then be null.
    if (amount > 0) {
        if (!wallet) {
            throw std::logic_error("[BookstoreSystem] An edit with a price needs the wallet");
        }
        if (!wallet->CanAffordCurrencyAmount(cost.currencyId, amount, missing)) {
            // The edit mode stays on after a refusal, so the commit can be tried again once the
            // missing amount is there.
            if (commitResult) {
                commitResult(false, missing);
            }
            return;
        }
        (void)wallet->RemoveCurrency(cost.currencyId, amount, true);
    }
    RequirePlugin("Committing an edit").SetMetaEditResult(true);
    if (commitResult) {
        commitResult(true, 0);
    }
    DeactivateEditModeCommand();
}

void BookstoreSystem::RevertEdit() {
    RequirePlugin("Reverting an edit").SetMetaEditResult(false);
    DeactivateEditModeCommand();
}

void BookstoreSystem::OnEditTimerEnded(const std::string& id) {
    // The id is compared so that a late report from a cancelled or replaced timer cannot end a
    // newer edit mode.
    if (!expectedEditTimerId.empty() && id == expectedEditTimerId) {
        DeactivateEditModeCommand();
    }
}

void BookstoreSystem::DeactivateEditModeCommand() {
    // When the timer itself ended the mode its id is still set, so CancelTimer is also called for
    // a timer that has just fired.
    if (!expectedEditTimerId.empty() && timers) {
        timers->CancelTimer(expectedEditTimerId);
    }
    expectedEditTimerId.clear();
    editModeOn = false;
    if (auto callback = std::exchange(editModeDeactivationCallback, nullptr)) {
        callback();
    }
    RequirePlugin("The edit mode").RequestMetaEditStatus(false);
    customizationCallback = nullptr;
}

// Placing an item has no price or countdown here, so the answer goes straight to the plugin.
void BookstoreSystem::CommitCreate() { RequirePlugin("Placing an item").SetMetaCreateResult(true); }

void BookstoreSystem::RevertCreate() {
    RequirePlugin("Giving up an item").SetMetaCreateResult(false);
}

}  // namespace korvel::Plovets::Metagame
