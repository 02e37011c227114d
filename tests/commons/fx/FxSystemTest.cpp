// The effect bus: listeners of an id in the order added, payloads passed through, ids
// without listeners ignored, changes made during a raise seen from the next raise, groups of
// listeners added and removed, the interval gate, one-shot links and the sound switches over a
// real audio system, and the reading of its settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/fx/FxSystem.h"
#include "commons/fx/ParticleSoundTrigger.h"
#include "commons/fx/PhysicsTriggerSoundTrigger.h"
#include "commons/fx/SelectiveIntervalClipTrigger.h"
#include "commons/fx/SoundControlHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/serialization/JsonFieldError.h"
#include "tests/commons/audio/AudioTestKit.h"

namespace {

using korvel::Commons::Fx::FxArguments;
using korvel::Commons::Fx::FxSystem;

// A payload with one value. A listener gets it as a pointer to IEventArgs and finds the real type
// with dynamic_cast, so a payload type has to derive from that base.
struct Amount final : FxArguments::IEventArgs {
    explicit Amount(float v) : value(v) {}
    float value;
};

// The values are written out because the tests mix the enum with plain numbers: Loud and 7 are the
// same id, and so are Quiet and 3. Renumbering an entry would break the tests that raise or query
// by number.
enum class Moment { Quiet = 3, Loud = 7 };

TEST(FxSystemTest, ListenersOfAnIdHearItInOrderWithThePayload) {
    auto fx = FxSystem::Create(nullptr);
    std::vector<std::string> heard;
    // Added under the plain number, while the next listener uses the enum entry with the same
    // value. Both must end up in one list, in this order.
    fx->AddListenerTo(7, [&](const FxArguments::IEventArgs* args) {
        // A raise without a payload hands over null, and dynamic_cast of null is null, so that
        // case is recorded as "-" instead of a number.
        const auto* amount = dynamic_cast<const Amount*>(args);
        heard.push_back("first " + (amount ? std::to_string(amount->value) : std::string("-")));
    });
    fx->AddListenerTo(Moment::Loud, [&](const auto*) { heard.push_back("second"); });
    fx->AddListenerTo(3, [&](const auto*) { heard.push_back("other id"); });

    const Amount half{0.5f};
    // The payload is a local passed by address. That works because the raise calls its listeners
    // before it returns, as the comparison straight after the raises shows.
    fx->Invoke(Moment::Loud, &half);
    fx->Invoke(7);
    fx->Invoke(99);  // nobody listens: nothing happens
    // Two raises of id 7 reach two listeners each, which gives four entries. The listener of id 3
    // adds none, and std::to_string prints 0.5 with six decimals.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0.500000", "second", "first -", "second"}));
}

TEST(FxSystemTest, RemovingTakesOutOneListenerAndChangesDuringARaiseWaitForTheNext) {
    auto fx = FxSystem::Create(nullptr);
    std::vector<std::string> heard;
    // Filled in by the first listener while it runs. It has room for one id only, so that listener
    // must run just once if the late one is to be removable at the end.
    FxSystem::ListenerId late = 0;
    const auto self = fx->AddListenerTo(1, [&](const auto*) {
        heard.push_back("self");
        // Adding to the very id being raised is the point of the test: the list grows while it is
        // being walked, yet the current raise must not reach the new entry.
        late = fx->AddListenerTo(1, [&](const auto*) { heard.push_back("late"); });
    });
    const auto kept = fx->AddListenerTo(1, [&](const auto*) { heard.push_back("kept"); });
    fx->Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "kept"}));

    heard.clear();
    // The self-adding listener goes before the next raise. Otherwise it would add a second late
    // listener and overwrite the only id kept for removing the first.
    fx->RemoveListenerFrom(1, self);
    fx->RemoveListenerFrom(1, self);  // already gone
    // An id returned by AddListenerTo counts only together with the event id it was given for, so
    // the kept listener stays on 1 and is heard below.
    fx->RemoveListenerFrom(2, kept);  // not a listener of that id
    fx->Invoke(1);
    // The late listener was added after the kept one, so it comes second although it first took
    // part in this raise.
    EXPECT_EQ(heard, (std::vector<std::string>{"kept", "late"}));

    heard.clear();
    fx->RemoveListenerFrom(1, kept);
    fx->RemoveListenerFrom(1, late);
    fx->Invoke(1);
    EXPECT_TRUE(heard.empty());
}

TEST(FxSystemTest, ListenersAddedInAGroupHearTheirIdsAndAGroupRemovalWarnsOfAbsentIds) {
    auto fx = FxSystem::Create(nullptr);
    std::vector<std::string> heard;
    std::vector<std::string> warnings;
    // The log type is ignored, so every message logged while this subscription lives lands in the
    // list. The exact comparison at the end therefore also proves that nothing else was logged.
    // The list is declared first and so outlives the subscription that writes to it.
    auto logs = engine::Application::logMessageReceived.SubscribeScoped(
        [&](const std::string& text, const std::string&, engine::LogType) {
            warnings.push_back(text);
        });
    // One call may name the same id more than once. Each entry gets a listener id of its own, so
    // three entries return three ids even though only two events are involved.
    const auto ids = fx->AddListenersTo<Moment>({
        {Moment::Loud, [&](const auto*) { heard.push_back("loud 1"); }},
        {Moment::Quiet, [&](const auto*) { heard.push_back("quiet"); }},
        {Moment::Loud, [&](const auto*) { heard.push_back("loud 2"); }},
    });
    ASSERT_EQ(ids.size(), 3u);
    fx->Invoke(Moment::Loud);
    fx->Invoke(Moment::Quiet);
    EXPECT_EQ(heard, (std::vector<std::string>{"loud 1", "loud 2", "quiet"}));

    heard.clear();
    // Removal goes by event, not by listener id: both Loud listeners go in one step. The value 12
    // has no enumerator and no listener, and the function passed along supplies the name used in
    // the warning.
    fx->RemoveAllListenersOf<Moment>({Moment::Loud, static_cast<Moment>(12)},
                                     [](Moment m) { return m == Moment::Loud ? "Loud" : "Twelve"; });
    fx->Invoke(Moment::Loud);
    fx->Invoke(Moment::Quiet);
    EXPECT_EQ(heard, (std::vector<std::string>{"quiet"}));
    // Asked by number to show that the removal by enum entry emptied the list of id 7 itself.
    EXPECT_FALSE(fx->HasListeners(7));
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"Tried to remove Twelve listener when no subscriber exists."}));
}

TEST(FxSystemTest, TheIntervalGateLetsAClipThroughOncePerLockedInterval) {
    korvel::Commons::Fx::SelectiveIntervalClipTrigger gate(0.5f, {"Ping"});
    // With an interval of 0.5 the pass at 10.0 blocks 10.3, and 10.6 is free again. The refusal at
    // 10.3 must not prolong the lock, or 10.6 would fail too. The next lock counts from the pass
    // at 10.6, so 11.0 is refused and 11.1, one interval later, goes through.
    const struct {
        float time;
        bool through;
    } asks[] = {{10.0f, true}, {10.3f, false}, {10.6f, true}, {11.0f, false}, {11.1f, true}};
    for (const auto& ask : asks) {
        std::string id;
        EXPECT_EQ(gate.AreWeThereYet(ask.time, id), ask.through) << "at " << ask.time;
        // The clip id is filled in on a refusal as well. The string is new in each round, so the
        // value must come from this very call.
        EXPECT_EQ(id, "Ping");
    }
}

// The bus over a real audio system: one-shot links, the sound switches in the store, and Kill.
class FxSoundTest : public ::testing::Test {
protected:
    // Each link pairs a clip with an event id and its name: Tick answers to 4 and Tock to 1. The
    // handler is returned unstarted, so a test can still change its links before passing it to
    // Bus.
    std::shared_ptr<korvel::Commons::Fx::SoundControlHandler> Control() {
        auto control = std::make_shared<korvel::Commons::Fx::SoundControlHandler>();
        control->name = "SoundControl";
        control->oneShotSounds = {{{"Tick"}, {4, "WordCompleted"}}, {{"Tock"}, {1, "BlockPlaced"}}};
        return control;
    }
    std::shared_ptr<FxSystem> Bus(std::shared_ptr<korvel::Commons::Fx::SoundHandlerBase> handler) {
        auto settings = std::make_shared<korvel::Commons::Fx::FxSystemSettings>();
        // The null entry is deliberate: a settings list may hold empty places, and starting the
        // bus has to pass over them.
        settings->soundHandlers = {nullptr, std::move(handler)};
        auto bus = FxSystem::Create(settings, &store);
        // Both linked clips must be known to the audio system, so the names here have to match
        // those in Control. Errors in a handler's links leave this helper as exceptions.
        bus->Initialize(kit.MakeSystem({{"Tick", 0.1f}, {"Tock", 0.1f}}));
        return bus;
    }

    // Must stay above the store: members are built in declaration order, and the store takes its
    // path from the folder in the kit.
    audio_test::AudioKit kit;
    korvel::Commons::Persistence store{kit.folder.Path() / "save"};
};

TEST_F(FxSoundTest, OneShotLinksPlayTheirClipsAndKillLetsTheHandlersGo) {
    auto control = Control();
    auto bus = Bus(control);
    EXPECT_EQ(control->OneShotSoundBuffer().at(4), "Tick");
    bus->Invoke(4);
    bus->Invoke(1);
    // No link carries 12, so the list of played clips stays at two.
    bus->Invoke(12);
    EXPECT_EQ(kit.Device().PlayedClips(), (std::vector<std::string>{"Tick", "Tock"}));
    bus->Kill();
    bus->Invoke(4);
    EXPECT_EQ(kit.Device().PlayedClips().size(), 2u) << "a killed handler plays nothing";
    // Kill stops the handlers but leaves the settings list as it was. The list has two places, and
    // extraction drops the null one, which leaves one handler.
    EXPECT_EQ(FxSystem::ExtractHandlersFrom(bus->Settings()->soundHandlers).size(), 1u);
}

TEST_F(FxSoundTest, AHandlerLinkingOneIdTwiceFailsItsStart) {
    auto control = Control();
    // Id 4 already plays Tick. The buffer is looked up by event id and gives one clip, so a second
    // link for the same id is an error even though it names another clip.
    control->oneShotSounds.push_back({{"Tock"}, {4, "WordCompleted"}});
    EXPECT_THROW(Bus(control), std::invalid_argument);
}

TEST_F(FxSoundTest, StoredSwitchesAreRestoredAtStartAndEachToggleIsStoredAndSaved) {
    // Stored before the bus is built, because the handler reads its switches while starting. Key
    // 1088 holds the mute state of effects and 1089 that of the music, which is left unset here
    // and so reads as not muted.
    store.SetData<bool>(1088, true);
    auto control = Control();
    auto bus = Bus(control);
    EXPECT_TRUE(control->IsReady());
    EXPECT_TRUE(control->GetSfxMuteState());
    EXPECT_FALSE(control->GetBgmMuteState());
    bus->Invoke(4);
    kit.Frames(1);
    // Muting does not skip the clip. It still takes a voice on the device, and only the volume of
    // that voice is zero.
    EXPECT_FLOAT_EQ(kit.Device().VolumeOf(0), 0.0f) << "muted effects play silently";

    control->ToggleSfxState();
    store.ResetHasUsedTheFrame();  // the game's late frame: the next save may write
    control->ToggleBgmState();
    // A second store over the same path sees only what reached the file, not what the first one
    // still holds in memory.
    korvel::Commons::Persistence reopened(kit.folder.Path() / "save");
    // Each default is the opposite of the expected value, so a key missing from the file would
    // fail the check instead of passing by chance.
    EXPECT_FALSE(reopened.GetData<bool>(1088, true)) << "saved to the file at once";
    EXPECT_TRUE(reopened.GetData<bool>(1089, false));
}

TEST(FxSystemTest, TheSettingsMustBeEffectSettingsAndTheAudioSystemTheGames) {
    // Fits the parameter type of Create, so only a check at run time can tell it from real effect
    // settings.
    struct Other final : korvel::Commons::ISystemParameters {};
    EXPECT_THROW(FxSystem::Create(std::make_shared<Other>()), std::invalid_argument);
    // Implements the whole interface and is still refused: the bus needs the concrete audio
    // system, not just anything with these methods.
    struct FakeAudio final : korvel::Commons::Audio::IAudioSystem {
        bool IsSfxMuted() const override { return false; }
        void SetIsSfxMuted(bool) override {}
        bool IsBgmMuted() const override { return false; }
        void SetIsBgmMuted(bool) override {}
        void ResetSystem() override {}
        void DeactivateAudioSystem() override {}
        void ReactivateAudioSystem() override {}
        void SfxStateToggle() override {}
        void SetSfxState(bool) override {}
        void BgmStateToggle() override {}
        void SetBgmState(bool) override {}
    };
    EXPECT_THROW(FxSystem::Create(nullptr)->Initialize(std::make_shared<FakeAudio>()),
                 std::invalid_argument);
}

// Counts the triggers the scene components hand it.
struct CountingHandler final : korvel::Commons::Fx::SoundHandlerBase {
    std::vector<int> triggers;
    void HandleTrigger(int eventToTrigger) override { triggers.push_back(eventToTrigger); }
};

TEST(FxSceneTriggerTest, AParticleTriggerRepeatsWithItsBurstsWhileActive) {
    audio_test::EngineKit kit;
    auto handler = std::make_shared<CountingHandler>();
    auto& object = engine::GameObject::Create("Sparkles");
    // Kept inactive until the event id, the handler and the timing are set, so the component first
    // becomes active fully configured.
    object.SetActive(false);
    auto& trigger = object.AddComponent<korvel::Commons::Fx::ParticleSoundTrigger>();
    trigger.eventToTrigger = 17;
    trigger.handler = handler;
    // The first burst comes after 0.5 seconds and the following ones 1.0 second apart. The wait of
    // 0.4 below therefore ends just before the first.
    trigger.SetParticleTiming({0.5f, 1.0f});
    object.SetActive(true);
    kit.Seconds(0.4f);
    EXPECT_TRUE(handler->triggers.empty());
    kit.Seconds(2.2f);  // bursts at 0.5, 1.5 and 2.5
    EXPECT_EQ(handler->triggers, (std::vector<int>{17, 17, 17}));
    object.SetActive(false);
    // Two more seconds would have covered the bursts at 3.5 and 4.5, so an unchanged count shows
    // that deactivating the object stops the repetition.
    kit.Seconds(2.0f);
    EXPECT_EQ(handler->triggers.size(), 3u);

    // Used without a game object: the test calls the physics callbacks itself, so no simulation is
    // needed.
    korvel::Commons::Fx::PhysicsTriggerSoundTrigger entered;
    entered.eventToTrigger = 20;
    entered.handler = handler;
    auto& body = engine::GameObject::Create("Ball").AddComponent<engine::BoxCollider>();
    entered.OnTriggerEnter(body);
    entered.OnTriggerExit(body);
    EXPECT_EQ(handler->triggers.back(), 20);
    // Three bursts and one entry make four. The exit must add nothing.
    EXPECT_EQ(handler->triggers.size(), 4u);
}

TEST(FxSettingsTest, ABadHandlerListIsRefusedNamingTheFileAndTheField) {
    game_test::TempFolder folder;
    const auto file = folder.Path() / "FxSystemSettings.json";
    const std::string name = file.string();
    const auto factory = korvel::Commons::Fx::SoundHandlerFactory::WithCommonHandlers();
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {R"({})", "[Settings] " + name + ": field 'soundHandlers' is missing"},
        {R"({"soundHandlers":[{"name":"x"}]})",
         "[Settings] " + name + ": field 'soundHandlers[0].type' must name a sound handler kind"},
        {R"({"soundHandlers":[{"type":"Jukebox"}]})",
         "[Settings] " + name +
             ": field 'soundHandlers[0].type' names the unknown sound handler kind 'Jukebox'"},
        {R"({"soundHandlers":[{"type":"SoundControlHandler","name":"a","oneShotSounds":[],
             "willAutolinkOneShots":true,"soundEffectMuteStateId":"x","bgmMuteStateId":1089}]})",
         "[Settings] " + name + ": field 'soundHandlers[0].soundEffectMuteStateId' must be a whole"},
        {R"({"soundHandlers":[{"type":"SoundControlHandler","name":"a","oneShotSounds":[],
             "willAutolinkOneShots":true,"soundEffectMuteStateId":1088}]})",
         "[Settings] " + name + ": field 'soundHandlers[0].bgmMuteStateId' is missing"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // ReadFile opens it. Opening it also cuts off the text of the previous case.
        std::ofstream(file) << c.text;
        try {
            korvel::Commons::Fx::FxSystemSettings::ReadFile(file, factory);
            // A non-fatal failure, so the remaining cases still run after one bad text is
            // accepted.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::JsonFieldError& error) {
            // Only the start of the message is compared, which lets an expected text stop in the
            // middle of a sentence, as the one about a whole number does.
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
        }
    }
}

}  // namespace
