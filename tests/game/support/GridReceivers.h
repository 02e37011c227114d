// Test support for what the puzzle tells the rest of the game: recording fakes of the
// gameplay recorder, the forced ads, the core analytics, the pools and the currency and
// activity trackers, and a game registry whose only
// live parts are the effect bus and a haptic system that notes its requests. Every receiver
// writes into one journal, so the order across receivers can be read.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"
#include "commons/activitytrackersystem/IActivityTrackerSystem.h"
#include "commons/support/SupportSystemFactory.h"
#include "commons/support/SupportSystemParameters.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreAnalytics.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"
#include "game/Infrastructure/Pools/IPoolSystem.h"
#include "game/Init/GameFeatureFactory.h"
#include "game/Init/GameSystemArgs.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/CurrencyTracker/ICurrencyTrackerSystem.h"
#include "game/Monetization/ForcedAds/IForcedAdController.h"

namespace plovets::testing {

using Journal = std::vector<std::string>;
namespace Grid = korvel::Plovets::CoreGameplay::LevelSystems::Grid;
namespace Blocks = korvel::Plovets::CoreGameplay::LevelSystems::Blocks;

// Each fake keeps a reference to a Journal owned by the test and appends a short text line for the
// calls it records, so a test can compare exact strings in call order. PresentationRegistry covers
// what does not go through a fake passed in directly: it stands up a GameSystems whose features do
// almost nothing when initialized. Its infrastructure feature installs the haptics fake, and
// Listen hooks the journal onto the effect bus. The journal has to outlive the fakes and the
// registry, because none of them copies it. Tests match on the wording, so changing a string here
// changes what they must expect.
class RecordingGameplayRecorder final
    : public korvel::Plovets::Infrastructure::GameplayRecording::IGameplayRecorder {
public:
    explicit RecordingGameplayRecorder(Journal& journal) : journal_(journal) {}
    void BlockPickedUp(const Blocks::TetrominoBlock&, bool isSucess) override {
        // The std::string wrapper is needed because both operands of the plus would otherwise be
        // character pointers, which cannot be added. Flags are written as 1 or 0, so a failed
        // pick-up reads "recorder picked up 0".
        journal_.push_back(std::string("recorder picked up ") + (isSucess ? "1" : "0"));
    }
    // Only the cell and the origin are noted, not which piece it was. A piece put back at column
    // 2, row 3 by persistence gives "recorder placed 2,3 restored"; one placed in play gives
    // "recorder placed 2,3".
    void BlockPlacedIntoGrid(const Blocks::Plovet&, int x, int y, bool isPersistence) override {
        journal_.push_back("recorder placed " + std::to_string(x) + "," + std::to_string(y) +
                           (isPersistence ? " restored" : ""));
    }
    void BlockReturnedToSpawnPos() override { journal_.push_back("recorder returned"); }
    void ResetStageButtonPressed() override { journal_.push_back("recorder reset"); }
    // The booster type is dropped, so the entry shows that a booster was used but not which one.
    void BoosterUsed(korvel::Plovets::CoreGameplay::Systems::Boosters::BoosterType) override {
        journal_.push_back("recorder booster");
    }
    // The highlighted cell is left out, so hints on different cells produce identical entries.
    void GridCellHighlighted(
        const korvel::Plovets::CoreGameplay::Systems::LevelManagers::XYHolder&) override {
        journal_.push_back("recorder hint");
    }
    void SetupForPhase(const Grid::GridParameters&) override {
        journal_.push_back("recorder phase");
    }
    void StageStarted(int stageIndex) override {
        journal_.push_back("recorder stage started " + std::to_string(stageIndex));
    }
    void StageCompleted() override { journal_.push_back("recorder stage completed"); }
    void LevelQuit() override { journal_.push_back("recorder quit"); }

private:
    Journal& journal_;
};

class RecordingForcedAds final : public korvel::Plovets::Monetization::IForcedAdController {
public:
    explicit RecordingForcedAds(Journal& journal) : journal_(journal) {}
    void LevelCreated() override { journal_.push_back("ads level created"); }
    // The suffix marks the stage that closes the level: index 1 with levelEnded true gives "ads
    // stage completed 1 last", and without it the line ends at the number.
    void StageCompleted(int stageIndex, bool levelEnded) override {
        journal_.push_back("ads stage completed " + std::to_string(stageIndex) +
                           (levelEnded ? " last" : ""));
    }
    void LevelEnded(bool success) override {
        journal_.push_back(std::string("ads level ended ") + (success ? "1" : "0"));
    }
    void EnteredStage(int index) override {
        journal_.push_back("ads entered stage " + std::to_string(index));
    }
    // A normal placement is exactly "ads placed" with no trailing space, because the space belongs
    // to the booster suffix.
    void BlockPlaced(bool isBooster) override {
        journal_.push_back(std::string("ads placed") + (isBooster ? " booster" : ""));
    }

private:
    Journal& journal_;
};

class RecordingCoreAnalytics final
    : public korvel::Plovets::CoreGameplay::Systems::LevelManagers::ICoreAnalytics {
public:
    explicit RecordingCoreAnalytics(Journal& journal) : journal_(journal) {}
    void StageStarted(int stageNumber) override {
        journal_.push_back("analytics stage started " + std::to_string(stageNumber));
    }
    void StageCompleted(int stageNumber) override {
        journal_.push_back("analytics stage completed " + std::to_string(stageNumber));
    }
    void LevelStarted() override { journal_.push_back("analytics level started"); }
    void LevelQuit() override { journal_.push_back("analytics quit"); }
    // Only the success flag is read from the result; its other contents never reach the journal.
    void LevelResulted(
        const korvel::Plovets::CoreGameplay::LevelResultParameters& result) override {
        journal_.push_back(std::string("analytics resulted ") + (result.success ? "1" : "0"));
    }
    // Leaves no entry, so a test cannot tell from the journal whether extra time was used.
    void ExtraTimeUsed() override {}
    void StageRestarted() override { journal_.push_back("analytics restarted"); }
    // Written as the enumerator's number, so reordering BlockRemoveType would change the expected
    // strings.
    void BlockRemovedFromGrid(Grid::BlockRemoveType type) override {
        journal_.push_back("analytics removed " + std::to_string(static_cast<int>(type)));
    }

private:
    Journal& journal_;
};

class RecordingPools final : public korvel::Plovets::Infrastructure::IPoolSystem {
public:
    explicit RecordingPools(Journal& journal) : journal_(journal) {}
    void Buffer() override { journal_.push_back("pools buffered"); }

private:
    Journal& journal_;
};

class RecordingCurrencyTracker final
    : public korvel::Plovets::Monetization::ICurrencyTrackerSystem {
public:
    explicit RecordingCurrencyTracker(Journal& journal) : journal_(journal) {}
    // The first number is the level index and the second the outcome: winning the level with index
    // 4 gives "currency resulted 4 1".
    void LevelResulted(
        const korvel::Plovets::CoreGameplay::LevelParameters& level,
        const korvel::Plovets::CoreGameplay::LevelResultParameters& result) override {
        journal_.push_back("currency resulted " + std::to_string(level.levelIndex) +
                           (result.success ? " 1" : " 0"));
    }
    void LevelDestroyed() override { journal_.push_back("currency destroyed"); }

private:
    Journal& journal_;
};

class RecordingActivityTracker final
    : public korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem {
public:
    explicit RecordingActivityTracker(Journal& journal) : journal_(journal) {}
    // Both helpers are dropped at once, so this fake never reads a clock or reports to the
    // tracker's analytics.
    void SetHelperSystems(
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider>,
        std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerAnalytics>) override {}
    // These three getters return constants whatever has been recorded: one login day and zero
    // durations, even after LevelStarted or StageStarted.
    int TotalUniqueLoginDays() const override { return 1; }
    int StageDuration() const override { return 0; }
    int LevelDuration() const override { return 0; }
    void LevelStarted() override { journal_.push_back("activity level started"); }
    void LevelCompleted(bool success) override {
        journal_.push_back(std::string("activity level completed ") + (success ? "1" : "0"));
    }
    void StageStarted(int stageNumber) override {
        journal_.push_back("activity stage started " + std::to_string(stageNumber));
    }
    void StageCompleted(int stageNumber) override {
        journal_.push_back("activity stage completed " + std::to_string(stageNumber));
    }
    // Pausing and resuming share one entry form: "activity paused 1" for a pause and "activity
    // paused 0" for a resume. No timer is kept.
    void PauseLevelTimer(bool pause) override {
        journal_.push_back(std::string("activity paused ") + (pause ? "1" : "0"));
    }
    void LevelQuit() override { journal_.push_back("activity quit"); }

private:
    Journal& journal_;
};

class RecordingHaptics final : public korvel::Plovets::Infrastructure::HapticSystem {
public:
    explicit RecordingHaptics(Journal& journal) : journal_(journal) {}
    // The feedback type goes in as its enumerator number, so expectations depend on the order of
    // HapticFeedbackType.
    void Trigger(korvel::Plovets::Infrastructure::HapticFeedbackType type) override {
        journal_.push_back("haptic " + std::to_string(static_cast<int>(type)));
    }

private:
    Journal& journal_;
};

// A game registry standing with inert features, except for the game flow's effect bus and
// the infrastructure's haptic system, so that the puzzle's effect events and haptic
// requests reach the journal the way they reach them in the game.
class PresentationRegistry {
public:
    using Args = korvel::Plovets::Init::GameFeatureFactory::Args;
    using GameFxEvents = korvel::Plovets::Gameflow::GameFx::GameFxEvents;

    // The random number in the folder name keeps test processes running side by side from sharing
    // saved state. The folder path is ready before the body runs, and the body then builds the
    // store, the features and the systems in that order, since each needs the one before it.
    explicit PresentationRegistry(Journal& journal)
        : folder_(std::filesystem::temp_directory_path() /
                  ("plovets-registry-" + std::to_string(std::random_device{}()))) {
        namespace Init = korvel::Plovets::Init;
        // The folder is made before the store is opened on it.
        std::filesystem::create_directories(folder_);
        store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
        auto args = std::make_shared<korvel::Commons::SystemParameterDictionary>();
        args->Set(Init::GameSystemArgs::SupportSystemParam,
                  std::make_shared<korvel::Commons::Support::SupportSystemParameters>());
        // These three entries are passed as explicit nulls; only the support parameters above are
        // a real object.
        args->Set(Init::GameSystemArgs::FtueSystemParameters, nullptr);
        args->Set(Init::GameSystemArgs::NarrativeSystemParameters, nullptr);
        args->Set(Init::GameSystemArgs::FxSystemParameters, nullptr);

        Init::GameFeatureFactory features;
        // The factories below capture the Persistence object itself, not the unique_ptr or a
        // local, so they stay valid after this constructor returns for as long as store_ holds it.
        auto& store = *store_;
        // The only factory that also receives the journal, because the haptics fake is created
        // inside this feature.
        features.infra = [&store, &journal](const Args& a) {
            return std::make_shared<Infra>(a, store, journal);
        };
        features.moneta = [&store](const Args& a) { return std::make_shared<Moneta>(a, store); };
        features.meta = [&store](const Args& a) { return std::make_shared<Meta>(a, store); };
        features.core = [](const Args& a) { return std::make_shared<Core>(a); };
        features.flux = [&store](const Args& a) { return std::make_shared<Flux>(a, store); };
        // The feature factories are moved in, so the local variable must not be used afterwards.
        systems_ = std::make_unique<Init::GameSystems>(
            *store_, std::make_shared<korvel::Commons::Support::SupportSystemFactory>(),
            std::move(features));
        // Runs after the factories are in place. The features it brings up use the overrides below
        // instead of the game's own initialization.
        systems_->Initialize(args, nullptr, nullptr);
    }
    ~PresentationRegistry() {
        // The order matters: the features were built with a reference to the store, so the systems
        // go first, then the store, and only then the folder on disk. Leaving this to the members'
        // own destructors would delete the folder while the store still existed.
        systems_.reset();
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    // The destructor deletes the folder, so exactly one object may own it.
    PresentationRegistry(const PresentationRegistry&) = delete;
    PresentationRegistry& operator=(const PresentationRegistry&) = delete;

    // Reaches the bus through the static accessor, not through systems_, so listeners attach to
    // the same bus that code asking GameSystems gets. Both pointers on the way must be non-null.
    korvel::Commons::Fx::FxSystem& Fx() const {
        return *korvel::Plovets::Init::GameSystems::Flux()->Fx();
    }
    // Notes each of the ids as "fx <name>" when raised.
    void Listen(Journal& journal, const std::vector<std::pair<GameFxEvents, std::string>>& ids) {
        for (const auto& [id, name] : ids) {
            // The name is captured by value because the listener outlives this loop and possibly
            // the caller's list, while the journal is captured by reference and must stay alive as
            // long as the bus can raise events. The event's payload is ignored.
            Fx().AddListenerTo(id,
                               [&journal, name](const auto*) { journal.push_back("fx " + name); });
        }
    }

private:
    class Infra final : public korvel::Plovets::Infrastructure::InfrastructureFeature {
    public:
        Infra(const Args& a, korvel::Commons::Persistence& store, Journal& journal)
            : InfrastructureFeature(a, store, nullptr), journal_(journal) {}
        // Does not call the base version, so the haptic system is the only thing set up here. It
        // replaces the inherited HapticSystem member, which is where callers find it.
        void Initialize() override { HapticSystem = std::make_shared<RecordingHaptics>(journal_); }

    private:
        // Kept as a member because the haptics fake is built in Initialize, after the
        // constructor's arguments are gone.
        Journal& journal_;
    };
    // The constructors are inherited and Initialize is emptied, so the feature exists for the
    // registry to hand out but wires up none of the systems passed to it. Meta and Core below
    // follow the same pattern.
    class Moneta final : public korvel::Plovets::Monetization::MonetizationFeature {
    public:
        using MonetizationFeature::MonetizationFeature;
        void Initialize(
            std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem>,
            std::shared_ptr<
                korvel::Plovets::CoreGameplay::Systems::LevelManagers::ILevelIndexProvider>,
            std::shared_ptr<korvel::Plovets::Infrastructure::DebugSettingSystem>,
            std::string*) override {}
    };
    class Meta final : public korvel::Plovets::Metagame::MetaFeature {
    public:
        using MetaFeature::MetaFeature;
        void Initialize(
            std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>,
            std::shared_ptr<korvel::Commons::Monetization::IRVSystem>,
            std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem>,
            std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem>,
            std::shared_ptr<korvel::Commons::Ftue::FtueSystem>,
            std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem>) override {}
    };
    class Core final : public korvel::Plovets::CoreGameplay::CoreFeature {
    public:
        using CoreFeature::CoreFeature;
        void Initialize(
            std::shared_ptr<korvel::Plovets::Infrastructure::IPoolSystem>,
            std::shared_ptr<korvel::Plovets::Monetization::IForcedAdController>,
            std::shared_ptr<korvel::Commons::Monetization::IRVSystem>,
            std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>,
            std::shared_ptr<korvel::Plovets::Monetization::ICurrencyTrackerSystem>,
            std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem>,
            std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem>,
            std::shared_ptr<korvel::Plovets::Infrastructure::GameplayRecording::IGameplayRecorder>)
            override {}
    };
    // The effect bus returned by Fx() belongs to this feature although Initialize is empty, so the
    // bus must not come to depend on this override doing any work.
    class Flux final : public korvel::Plovets::Gameflow::GameflowFeature {
    public:
        using GameflowFeature::GameflowFeature;
        void Initialize(korvel::Plovets::Metagame::MetaFeature&,
                        korvel::Plovets::CoreGameplay::CoreFeature&,
                        korvel::Plovets::Monetization::MonetizationFeature&,
                        korvel::Plovets::Infrastructure::InfrastructureFeature&,
                        std::shared_ptr<korvel::Commons::Audio::IAudioSystem>) override {}
    };

    // Declared in order of dependency: the store lives in the folder and the systems use the
    // store. Members are constructed in this order, so keep it when adding fields.
    std::filesystem::path folder_;
    std::unique_ptr<korvel::Commons::Persistence> store_;
    std::unique_ptr<korvel::Plovets::Init::GameSystems> systems_;
};

}  // namespace plovets::testing
