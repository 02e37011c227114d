// Test support for the start-up: feature roots that note every call they get
// from the composition root into one journal (and then do their real work),
// and a fixture with a headless engine, a save store in a fresh folder and
// the shipped settings read with offline services.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/FakeHttpService.h"
#include "engine/support/EngineFixture.h"
#include "game/Init/GameFeatureFactory.h"
#include "game/Init/GameScenes.h"

namespace korvel::Plovets::Init::testing {

using Journal = std::vector<std::string>;
using Args = GameFeatureFactory::Args;

// Frame calls are noted only in the frame the journal asks for, so that the
// order of one frame can be read without hundreds of lines around it.
struct Recording {
    // Entries from all the feature roots that share this Recording, in the order their calls
    // began. An entry goes in before the real work, so it shows that a call was entered, not that
    // it finished.
    Journal journal;
    // Can be turned on in the middle of a run. Frame calls are counted in frameCalls either way;
    // this only decides whether they also enter the journal.
    bool recordFrames = false;
    // A call that throws once it is noted, as a feature failing in its wave.
    std::string failAt;

    // The entry and its frame count go in before the throw, so a failing call can still be found
    // in the journal. With failAt set to "Infra.Initialize", that call is noted and then throws
    // "Infra.Initialize broke". The overrides note first and forward afterwards, so the real work
    // of the failing call never begins. An empty failAt matches none of the names used here.
    void Note(const std::string& call) {
        journal.push_back(call);
        framesAt.push_back(frameCalls);
        if (call == failAt) {
            throw std::runtime_error(call + " broke");
        }
    }
    // Frame calls are not compared with failAt, so naming one there makes nothing throw. The count
    // rises before the entry is made, so a recorded frame call counts itself: the first one ever
    // made has 1 in framesAt.
    void NoteFrame(const std::string& call) {
        ++frameCalls;
        if (recordFrames) {
            journal.push_back(call);
            framesAt.push_back(frameCalls);
        }
    }
    // The position of a call in the journal; the journal's size when absent.
    std::size_t IndexOf(const std::string& call) const {
        // Finds the first match only; a call noted twice, such as a second pause, is reported at
        // its earliest position.
        return static_cast<std::size_t>(std::find(journal.begin(), journal.end(), call) -
                                        journal.begin());
    }
    // An absent call gets the journal's size as its index, which fails this comparison; an empty
    // journal therefore has nothing.
    bool Has(const std::string& call) const { return IndexOf(call) < journal.size(); }
    // How many frame calls had been made when the call was noted.
    int FramesBefore(const std::string& call) const { return framesAt.at(IndexOf(call)); }
    // The journal without frame calls between two moments.
    Journal Since(std::size_t start) const {
        // Copies everything from start to the end, including frame calls if recordFrames let them
        // in. start must not be greater than the journal's size. A mark equal to the size is valid
        // and gives an empty journal until something more is noted.
        return Journal(journal.begin() + static_cast<std::ptrdiff_t>(start), journal.end());
    }

    // Counts single calls to features, not engine frames. Four of the roots below report here, so
    // a frame that updates each of them once adds 4.
    int frameCalls = 0;
    // Runs parallel to journal: entry i holds the value of frameCalls when journal[i] was noted.
    // Code that appends to one must append to the other, or FramesBefore reads the wrong count.
    // Looking up an absent call there throws std::out_of_range, because its index is past the end.
    std::vector<int> framesAt;
};

// Each recording root keeps a reference to the shared Recording, which must outlive it. Assigning
// a fresh Recording to the same object is fine, since the reference stays valid and sees the
// cleared journal.
class RecordingInfra final : public Infrastructure::InfrastructureFeature {
public:
    RecordingInfra(Recording& r, const Args& args, korvel::Commons::Persistence& store,
                   std::shared_ptr<const engine::IDeviceClock> clock)
        : InfrastructureFeature(args, store, std::move(clock)), r_(r) {
        // The base constructor has already finished here, so a creation entry means the real
        // feature was built. If the base constructor throws, no entry appears.
        r_.Note("Infra.Create");
    }
    void Initialize() override {
        r_.Note("Infra.Initialize");
        InfrastructureFeature::Initialize();
    }
    void SupportInitialization(
        korvel::Commons::Support::SupportSystem& s,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> g,
        std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> i,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> c,
        std::shared_ptr<korvel::Commons::Audio::IAudioSystem> a,
        UI::ViewInitializerBase* v) override {
        r_.Note("Infra.SupportInitialization");
        // The shared pointers arrive by value and are moved on, so this layer keeps no extra owner
        // of a system. They are empty after this call and must not be used below it.
        InfrastructureFeature::SupportInitialization(s, std::move(g), std::move(i), std::move(c),
                                                     std::move(a), v);
    }
    void UpdateFrame(float dt) override {
        r_.NoteFrame("Infra.UpdateFrame");
        InfrastructureFeature::UpdateFrame(dt);
    }
    void SetApplicationPausedState(bool paused) override {
        // The state is part of the name, so pausing and resuming are separate entries. They go
        // through Note, so they appear without recordFrames and can be chosen as failAt.
        r_.Note(paused ? "Infra.Pause(true)" : "Infra.Pause(false)");
        InfrastructureFeature::SetApplicationPausedState(paused);
    }
    void OnApplicationQuit() override {
        r_.Note("Infra.Quit");
        InfrastructureFeature::OnApplicationQuit();
    }

private:
    Recording& r_;
};

class RecordingMoneta final : public Monetization::MonetizationFeature {
public:
    RecordingMoneta(Recording& r, const Args& args, korvel::Commons::Persistence& store)
        : MonetizationFeature(args, store), r_(r) {
        r_.Note("Moneta.Create");
    }
    void Initialize(std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem> n,
                    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> l,
                    std::shared_ptr<Infrastructure::DebugSettingSystem> d,
                    std::string* log) override {
        r_.Note("Moneta.Initialize");
        MonetizationFeature::Initialize(std::move(n), std::move(l), std::move(d), log);
    }
    void SupportInitialization(
        korvel::Commons::Support::SupportSystem& s,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> t,
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> rt,
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> lives,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> l,
        const Monetization::MonetizationAnalyticsPack& pack,
        std::shared_ptr<Infrastructure::DebugSettingSystem> d, std::string* log,
        UI::ViewInitializerBase* v, std::shared_ptr<Infrastructure::DeveloperSystem> dev) override {
        r_.Note("Moneta.SupportInitialization");
        MonetizationFeature::SupportInitialization(s, std::move(t), std::move(rt), std::move(lives),
                                                   std::move(l), pack, std::move(d), log, v,
                                                   std::move(dev));
    }
    void UpdateFrame(float dt) override {
        r_.NoteFrame("Moneta.UpdateFrame");
        MonetizationFeature::UpdateFrame(dt);
    }

private:
    Recording& r_;
};

// Frame, pause and quit calls are not overridden here, so the journal and the frame count hold
// none for this root.
class RecordingMeta final : public Metagame::MetaFeature {
public:
    RecordingMeta(Recording& r, const Args& args, korvel::Commons::Persistence& store)
        : MetaFeature(args, store), r_(r) {
        r_.Note("Meta.Create");
    }
    void Initialize(
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> c,
        std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rv,
        std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem> n,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> t,
        std::shared_ptr<korvel::Commons::Ftue::FtueSystem> f,
        std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> i) override {
        r_.Note("Meta.Initialize");
        MetaFeature::Initialize(std::move(c), std::move(rv), std::move(n), std::move(t),
                                std::move(f), std::move(i));
    }
    void UiInitialization() override {
        r_.Note("Meta.UiInitialization");
        MetaFeature::UiInitialization();
    }
    void SupportInitialization(
        std::shared_ptr<korvel::Commons::RemoteConfig::RemoteParameterSystem> rp,
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::IPlayerLivesSystem> lives,
        std::shared_ptr<Infrastructure::Analytic::MetaAnalytics> a,
        std::shared_ptr<Infrastructure::Attribution::PlovetsAttributionSystem> b) override {
        r_.Note("Meta.SupportInitialization");
        MetaFeature::SupportInitialization(std::move(rp), std::move(lives), std::move(a),
                                           std::move(b));
    }

private:
    Recording& r_;
};

class RecordingCore final : public CoreGameplay::CoreFeature {
public:
    RecordingCore(Recording& r, const Args& args, korvel::Commons::Persistence& store)
        : CoreFeature(args, &store), r_(r) {
        r_.Note("Core.Create");
    }
    void Initialize(
        std::shared_ptr<Infrastructure::IPoolSystem> p,
        std::shared_ptr<Monetization::IForcedAdController> f,
        std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rv,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> c,
        std::shared_ptr<Monetization::ICurrencyTrackerSystem> ct,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> t,
        std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem> a,
        std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> g) override {
        r_.Note("Core.Initialize");
        CoreFeature::Initialize(std::move(p), std::move(f), std::move(rv), std::move(c),
                                std::move(ct), std::move(t), std::move(a), std::move(g));
    }
    void UiInitialization() override {
        r_.Note("Core.UiInitialization");
        CoreFeature::UiInitialization();
    }
    // The last two parameters have the same type, so the compiler would not notice if they were
    // swapped. Keep their order when forwarding.
    void SupportInitialization(
        std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rv,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> c,
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> rt,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> t,
        std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem> n,
        std::shared_ptr<CoreGameplay::Systems::LevelManagers::ILevelIndexProvider> l,
        std::shared_ptr<Infrastructure::Analytic::CoreAnalytics> la,
        std::shared_ptr<Infrastructure::Analytic::PlovetsAnalyticTracker> ba,
        std::shared_ptr<Infrastructure::Analytic::PlovetsAnalyticTracker> lia) override {
        r_.Note("Core.SupportInitialization");
        CoreFeature::SupportInitialization(std::move(rv), std::move(c), std::move(rt), std::move(t),
                                           std::move(n), std::move(l), std::move(la), std::move(ba),
                                           std::move(lia));
    }
    void UpdateFrame(float dt) override {
        r_.NoteFrame("Core.UpdateFrame");
        CoreFeature::UpdateFrame(dt);
    }
    void SetApplicationPausedState(bool paused) override {
        r_.Note(paused ? "Core.Pause(true)" : "Core.Pause(false)");
        CoreFeature::SetApplicationPausedState(paused);
    }
    void SetApplicationQuit() override {
        // The journal name is shorter than the method's: look for "Core.Quit" here and
        // "Infra.Quit" for OnApplicationQuit.
        r_.Note("Core.Quit");
        CoreFeature::SetApplicationQuit();
    }

private:
    Recording& r_;
};

class RecordingFlux final : public Gameflow::GameflowFeature {
public:
    RecordingFlux(Recording& r, const Args& args, korvel::Commons::Persistence& store)
        : GameflowFeature(args, store), r_(r) {
        r_.Note("Flux.Create");
    }
    // The other four roots come in as references, so they must all exist before this call.
    void Initialize(Metagame::MetaFeature& m, CoreGameplay::CoreFeature& c,
                    Monetization::MonetizationFeature& mo, Infrastructure::InfrastructureFeature& i,
                    std::shared_ptr<korvel::Commons::Audio::IAudioSystem> a) override {
        r_.Note("Flux.Initialize");
        GameflowFeature::Initialize(m, c, mo, i, std::move(a));
    }
    void UiInitialization() override {
        r_.Note("Flux.UiInitialization");
        GameflowFeature::UiInitialization();
    }
    void StartGame() override {
        // The entry shows that the start-up got as far as starting the game; a failure test checks
        // that it is absent.
        r_.Note("Flux.StartGame");
        GameflowFeature::StartGame();
    }
    void UpdateFrame(float dt) override {
        r_.NoteFrame("Flux.UpdateFrame");
        GameflowFeature::UpdateFrame(dt);
    }

private:
    Recording& r_;
};

// Each function builds a recording root around the real feature only when it is called. The
// recording and the store are captured by reference and must stay alive as long as the factory and
// the features it made. The clock is captured as a shared pointer, so the factory keeps it alive
// by itself.
inline GameFeatureFactory RecordingFactory(Recording& r, korvel::Commons::Persistence& store,
                                           std::shared_ptr<const engine::IDeviceClock> clock) {
    GameFeatureFactory f;
    f.infra = [&r, &store, clock](const Args& a) {
        return std::make_shared<RecordingInfra>(r, a, store, clock);
    };
    f.moneta = [&r, &store](const Args& a) {
        return std::make_shared<RecordingMoneta>(r, a, store);
    };
    f.meta = [&r, &store](const Args& a) { return std::make_shared<RecordingMeta>(r, a, store); };
    f.core = [&r, &store](const Args& a) { return std::make_shared<RecordingCore>(r, a, store); };
    f.flux = [&r, &store](const Args& a) { return std::make_shared<RecordingFlux>(r, a, store); };
    return f;
}

// A headless engine, a store in its own folder, and the shipped settings
// read with services that are offline (nothing ever waits on a request).
class StartupFixture : public engine::testing::EngineFixture {
protected:
    // The random suffix keeps test runs from sharing a save folder. The folder is created before
    // the store is opened on it, and the clock starts from a fixed time, not the machine's.
    StartupFixture()
        : folder_(std::filesystem::temp_directory_path() /
                  ("plovets-startup-" + std::to_string(std::random_device{}()))),
          clock_(std::make_shared<engine::FakeDeviceClock>(
              engine::DateTime::FromParts(2026, 3, 4, 15, 7, 0, engine::DateTimeKind::Utc))) {
        std::filesystem::create_directories(folder_);
        store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
    }
    // The engine belongs to the base class, whose members are destroyed after this class's own.
    // Without the explicit reset it would shut down when the store and the recording were already
    // gone.
    ~StartupFixture() override {
        // The engine ends first: its shutdown still reaches the store.
        engine_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Call this after any replacement of store_: the options and the factory are tied to the store
    // object that exists now. A test may still change the returned setup before registering the
    // scenes, which is how a bad value gets past the load checks.
    GameScenes::Setup LoadSetup() {
        GameScenes::Options options;
        // A plain pointer; the fixture remains the owner.
        options.store = store_.get();
        options.services.http = std::make_shared<engine::FakeHttpService>();
        options.services.reachability = std::make_shared<engine::DesktopReachabilityService>(false);
        options.services.deviceClock = clock_;
        options.settingsFolder = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
        options.levelsFolder = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels";
        options.features = RecordingFactory(recording_, *store_, clock_);
        // A player who answered the consent question before: the waves do not wait for it.
        options.consentAnsweredBeforehand = false;
        GameScenes::Setup setup = GameScenes::Load(std::move(options));
        // The start-up tests watch the frames between the start wave and the
        // UI scene, which the shipped settings load at once.
        setup.sceneControllerSettings.WaitBeforeMainSceneLoad = kMainSceneWait;
        return setup;
    }
    static constexpr float kMainSceneWait = 0.5f;

    // Only builds the path. The file need not exist until a store has saved.
    std::filesystem::path SaveFile() const { return folder_ / "playerData.dat"; }

    std::filesystem::path folder_;
    std::shared_ptr<engine::FakeDeviceClock> clock_;
    // Held by pointer so that a test can save, then open a new store on the same folder, as the
    // next run of the game would.
    std::unique_ptr<korvel::Commons::Persistence> store_;
    Recording recording_;
};

}  // namespace korvel::Plovets::Init::testing
