// The game's layer over the bookstore plugin: it decides which section is
// under construction, opens the first section and repairs a save whose
// completed section never opened its successor, unlocks a bought task's item,
// completes a section when its last task is done (observers first, so rewards
// arrive while it is still under construction) and opens the next one after
// the completion display, and runs the timed item edit mode.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/metagame/IMetaPlugin.h"
#include "commons/metagame/blueprint/Blueprint.h"
#include "commons/metagame/blueprint/IBlueprintAnalyticsProvider.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/timersystem/ITimerSystem.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"
#include "game/Metagame/Bookstore/ICurrentSectionProvider.h"
#include "game/Metagame/Bookstore/ISectionCompletedEventObserver.h"
#include "game/Metagame/Bookstore/ISectionUnlockObserver.h"
#include "game/Metagame/Tasks/ITaskCompletionHandler.h"

namespace korvel::Plovets::Metagame {

class BookstoreSystem final : public ICurrentSectionProvider,
                              public ITaskCompletionHandler,
                              public std::enable_shared_from_this<BookstoreSystem> {
public:
    using Plugin = korvel::Commons::MetaGame::Blueprint::Blueprint;
    using Wallet = korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem;
    using Timers = korvel::Commons::TimerSystem::ITimerSystem;
    // (success, amount still missing)
    using CommitResult = std::function<void(bool, int)>;
    // Given the rest of a section's opening; returns true when a tutorial
    // keeps it to run later, false when it should run now.
    using UnlockInterrupt = std::function<bool(std::function<void()>)>;

    // A plugin that is not the bookstore plugin or a record that is not a
    // BookstoreParameters is a std::invalid_argument: the meta game cannot
    // run without them.
    static std::shared_ptr<BookstoreSystem> Create(
        const std::shared_ptr<korvel::Commons::MetaGame::IMetaPlugin>& plugin,
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        std::shared_ptr<Wallet> wallet, std::shared_ptr<Timers> timers);
    // Without a plugin the bookstore only answers questions (tools, tests of
    // other systems). Two sections with one id are a std::invalid_argument.
    explicit BookstoreSystem(std::shared_ptr<BookstoreParameters> parameters,
                             std::shared_ptr<Plugin> blueprint = nullptr,
                             std::shared_ptr<Wallet> wallet = nullptr,
                             std::shared_ptr<Timers> timers = nullptr);
    BookstoreSystem(const BookstoreSystem&) = delete;
    BookstoreSystem& operator=(const BookstoreSystem&) = delete;

    void IntroduceAnalytics(std::shared_ptr<korvel::Commons::MetaGame::Blueprint::IBlueprintAnalyticsProvider>
                                analyticsProvider);
    void SetUnlockInterrupt(UnlockInterrupt interrupt) { unlockInterrupt = std::move(interrupt); }

    // After every load of the bookstore scene: the first section on a fresh
    // save, the successor of a completed section that never opened, then
    // the current section. An id the sections do not hold is a
    // std::invalid_argument naming it.
    void OnMetaSceneIsOpen();
    void OnMetaSceneWillClose() {}
    void UnlockSection(const std::string& sectionId);
    // Wakes the scene's roaming characters (each only the first time).
    void InitializePretutorialElements();
    void Expedite();
    void ForceCompleteCurrentSection(bool willJustNotify);

    void AddToSectionUnlockListeners(ISectionUnlockObserver* observer);
    void RemoveFromSectionUnlockListeners(ISectionUnlockObserver* observer);

    // Edit mode: items become selectable for the edit timer's duration.
    void ActivateEditModeCommand(std::function<void()> deactivationCallback,
                                 std::function<void()> customizationCallback);
    void DeactivateEditModeCommand();
    void StartItemCustomization();
    // Takes the edit price when the wallet holds it; otherwise reports what
    // is missing and the edit mode stays on.
    void CommitEdit(const CommitResult& commitResult);
    void RevertEdit();
    // The unlocked item is placed, or its placement is given up.
    void CommitCreate();
    void RevertCreate();

    [[nodiscard]] int BookstoreStartupLevel() const { return parameters->BookstoreStartupLevelIndex; }
    [[nodiscard]] int ItemCountToHideWorkbench() const { return parameters->ItemCountToHideWorkbench; }
    [[nodiscard]] bool HasEverOpenedMeta() const override;
    [[nodiscard]] bool IsEditModeOn() const { return editModeOn; }
    // The name a section is shown by; a section without one, or an id the bookstore does not
    // hold, reads as its id.
    [[nodiscard]] std::string SectionDisplayName(const std::string& sectionId) const;

    // ITaskCompletionHandler
    void SetTaskIsPending(const std::shared_ptr<Task>& task) override;
    void SetPendingTaskCompleted() override;

    // ICurrentSectionProvider; observers are told in registration order,
    // registering twice keeps one entry. They are held without ownership and
    // must unregister before they go.
    [[nodiscard]] bool IsSectionCompleted(const std::string& sectionId) const override;
    void RegisterOnSectionCompletedEvent(ISectionCompletedEventObserver* observer) override;
    void UnregisterOnSectionCompletedEvent(ISectionCompletedEventObserver* observer) override;
    [[nodiscard]] std::shared_ptr<PlovetsMetaSection> Current() const override { return current; }

    void NotifySectionCompletedObservers(const PlovetsMetaSection& section);

private:
    [[nodiscard]] std::shared_ptr<PlovetsMetaSection> Section(const std::string& id,
                                                              const char* where) const;
    [[nodiscard]] Plugin& RequirePlugin(const char* what) const;
    void OpenSection(const std::string& sectionId);
    void NotifySectionUnlockedObservers(const std::string& id);
    void OnSectionCompletionDone();
    void OnEditTimerEnded(const std::string& id);

    std::shared_ptr<BookstoreParameters> parameters;
    std::shared_ptr<Plugin> blueprint;
    std::shared_ptr<Wallet> wallet;
    std::shared_ptr<Timers> timers;
    std::shared_ptr<korvel::Commons::MetaGame::Blueprint::IBlueprintAnalyticsProvider>
        analyticsProvider;
    std::map<std::string, std::shared_ptr<PlovetsMetaSection>> sectionDataMap;
    std::vector<ISectionCompletedEventObserver*> sectionCompletedObservers;
    std::vector<ISectionUnlockObserver*> sectionUnlockedObservers;
    UnlockInterrupt unlockInterrupt;
    std::string expectedEditTimerId;
    std::function<void()> editModeDeactivationCallback;
    std::function<void()> customizationCallback;
    bool editModeOn = false;
    std::shared_ptr<PlovetsMetaSection> current;
};

}  // namespace korvel::Plovets::Metagame
