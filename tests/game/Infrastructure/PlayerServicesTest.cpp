// The player's switches, the haptic queue and the store review: switches read and toggled
// through the sound-control handler and the saved record, haptic requests spaced and dropped by
// a fake clock, and review requests only at their level milestones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/fx/FxSystem.h"
#include "commons/fx/SoundControlHandler.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/services/LoggingStoreReviewService.h"
#include "engine/services/RecordingHapticService.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/Infrastructure/Settings/SettingSystem.h"
#include "game/Infrastructure/StoreReview/StoreReviewSystem.h"
#include "tests/commons/audio/AudioTestKit.h"

namespace {

using korvel::Plovets::Infrastructure::HapticFeedbackType;
using korvel::Plovets::Infrastructure::HapticSystem;
using korvel::Plovets::Infrastructure::HapticSystemParameters;
using korvel::Plovets::Infrastructure::SettingSystem;
using korvel::Plovets::Infrastructure::SettingSystemParameters;
using korvel::Plovets::Infrastructure::SettingsPersistenceData;
using korvel::Plovets::Infrastructure::SettingType;
using korvel::Plovets::Infrastructure::StoreReviewSystem;

// Three groups of tests share the file, each driven by time or events the test controls. The
// settings fixture reopens the same save folder on each run, so a switch written by one run can be
// read by the next. The haptic fixture gives the system a clock that reads a plain float, and a
// recording device shows what was played. The review tests send level starts, either through the
// static gameplay event or straight to the handler, and read back the requests or the last level
// asked for.
class SettingSystemTest : public ::testing::Test {
protected:
    // A run: the store reopened from the file, the handler linked and started on a bus.
    std::shared_ptr<SettingSystem> Run(bool muteMusicFirst = false) {
        // The folder belongs to the fixture's kit, so a second run in the same test opens what the
        // first one saved. Assigning here also destroys the earlier store.
        store = std::make_unique<korvel::Commons::Persistence>(kit.folder.Path() / "save");
        auto parameters = std::make_shared<SettingSystemParameters>();
        auto handler = std::make_shared<korvel::Commons::Fx::SoundControlHandler>();
        handler->name = "SoundControl";
        auto fxSettings = std::make_shared<korvel::Commons::Fx::FxSystemSettings>();
        fxSettings->soundHandlers = {handler};
        parameters->soundControlHandler = "SoundControl";
        // Needs the handler's name and the list of sound handlers filled in first, because the
        // handler is looked up by name among them.
        parameters->LinkHandler(*fxSettings, "SettingSystemParameters.json");
        // The audio system is made once and outlives a restart, so its mute flags would carry over
        // from the run before.
        if (!audio) {
            audio = kit.MakeSystem({});
        }
        // Both flags are set before the settings system and the bus exist. Clearing the effects
        // mute on each run means that a mute seen after a restart was restored from the record and
        // isn't left over.
        audio->SetIsBgmMuted(muteMusicFirst);
        audio->SetIsSfxMuted(false);
        auto settings = SettingSystem::Create(parameters, *store);
        bus = korvel::Commons::Fx::FxSystem::Create(fxSettings, store.get());
        bus->Initialize(audio);
        return settings;
    }

    audio_test::AudioKit kit;
    std::shared_ptr<korvel::Commons::Audio::AudioSystem> audio;
    std::unique_ptr<korvel::Commons::Persistence> store;
    std::shared_ptr<korvel::Commons::Fx::FxSystem> bus;
};

// Toggles each switch once, checks both the audio flags and the stored record, then restarts on
// the same folder and expects all three still off.
TEST_F(SettingSystemTest, TheSwitchesToggleTheMutesAndHapticsAndAreAllKeptAfterARestart) {
    auto settings = Run();
    // Nothing has been saved yet, and all three switches start on.
    for (auto type : {SettingType::Sound, SettingType::Music, SettingType::Haptic}) {
        EXPECT_TRUE(settings->GetSettingState(type));
    }
    // A value outside the known switches reads as off and raises no error.
    EXPECT_FALSE(settings->GetSettingState(static_cast<SettingType>(5)));
    settings->ToggleSettingState(SettingType::Sound);
    EXPECT_TRUE(audio->IsSfxMuted());
    store->ResetHasUsedTheFrame();
    settings->ToggleSettingState(SettingType::Music);
    EXPECT_TRUE(audio->IsBgmMuted());
    settings->ToggleSettingState(SettingType::Haptic);
    EXPECT_FALSE(settings->GetSettingState(SettingType::Haptic));
    // Read before the save, which shows that toggling updates the store's record at once.
    auto record = store->GetData<SettingsPersistenceData>(SettingsPersistenceData::Key, nullptr);
    EXPECT_EQ((std::vector<bool>{record->isSoundOn, record->isMusicOn, record->isHapticOn}),
              (std::vector<bool>{false, false, false}));
    // Without this save the next run, which opens a new store on the folder, would have no record
    // to restore.
    store->SaveOnPauseOrQuit();

    settings = Run();
    EXPECT_FALSE(settings->GetSettingState(SettingType::Sound));
    EXPECT_FALSE(settings->GetSettingState(SettingType::Music));
    EXPECT_FALSE(settings->GetSettingState(SettingType::Haptic));
    EXPECT_TRUE(audio->IsSfxMuted()) << "restored from the stored flag";
}

// With no record yet, the starting state is taken from the audio system: muted music is stored as
// off, while sound and haptics are stored as on.
TEST_F(SettingSystemTest, AFirstStartWithTheMusicMutedStoresItOff) {
    auto settings = Run(true);
    auto record = store->GetData<SettingsPersistenceData>(SettingsPersistenceData::Key, nullptr);
    // The fallback passed above is null, so a missing record must end the test here before it is
    // dereferenced.
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isSoundOn);
    EXPECT_FALSE(record->isMusicOn);
    EXPECT_TRUE(record->isHapticOn);
}

TEST_F(SettingSystemTest, ASwitchesRecordNamingNoSoundControlHandlerIsRefused) {
    SettingSystemParameters parameters;
    parameters.soundControlHandler = "Nobody";
    try {
        // The empty effect settings hold no handlers, so the name can't be found. The second
        // argument is the source name that the error message begins with.
        parameters.LinkHandler({}, "SettingSystemParameters.json");
        FAIL();
    } catch (const engine::SettingsError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "[Settings] SettingSystemParameters.json: field 'soundControlHandler' names "
                  "'Nobody', which is not a SoundControlHandler of the effect settings");
    }
}

// The switch alone, for the haptic queue.
struct HapticSwitch final : korvel::Plovets::Infrastructure::ISettingsHolder {
    bool on = true;
    // Any type other than haptic reads as off, so a haptic system asking for the wrong switch
    // would play nothing.
    bool GetSettingState(SettingType type) const override {
        return type == SettingType::Haptic && on;
    }
};

class HapticSystemTest : public ::testing::Test {
protected:
    HapticSystemTest() {
        auto parameters = std::make_shared<HapticSystemParameters>();
        // The clock lambda reads the fixture's time on each call, so a test moves time just by
        // assigning to it.
        haptics = HapticSystem::Create(parameters, toggle, device, [this] { return now; });
    }
    // A frame at game time t.
    void Frame(float t) {
        // Time moves first, because the update judges spacing and age by the clock.
        now = t;
        haptics->UpdateFrame();
    }
    // Reduces the device's record to the kind numbers in play order, so a test can compare the
    // whole history at once.
    std::vector<int> Played() const {
        std::vector<int> kinds;
        for (const auto& played : device->PlayedFeedback()) {
            kinds.push_back(played.kind);
        }
        return kinds;
    }

    float now = 5.0f;
    std::shared_ptr<HapticSwitch> toggle = std::make_shared<HapticSwitch>();
    std::shared_ptr<engine::RecordingHapticService> device =
        std::make_shared<engine::RecordingHapticService>();
    // Declared last and so released first, while the time its clock refers to is still alive.
    std::shared_ptr<HapticSystem> haptics;
};

// The first request plays inside its trigger call; later ones wait for a frame far enough from the
// last play. A gap of 9 ms is too short and one of 16.7 ms is enough, so the queue empties one
// request per frame, in order.
TEST_F(HapticSystemTest, ABurstPlaysOnePerFrameSpacedApartAndStaleRequestsAreDropped) {
    haptics->Trigger(HapticFeedbackType::LightImpact);
    now = 5.004f;
    haptics->Trigger(HapticFeedbackType::MediumImpact);
    now = 5.008f;
    haptics->Trigger(HapticFeedbackType::HeavyImpact);
    EXPECT_EQ(Played(), (std::vector<int>{1}));
    Frame(5.009f);  // too close to the last play
    EXPECT_EQ(Played(), (std::vector<int>{1}));
    Frame(5.0167f);
    EXPECT_EQ(Played(), (std::vector<int>{1, 2}));
    Frame(5.0334f);
    EXPECT_EQ(Played(), (std::vector<int>{1, 2, 3}));

    // Time still stands at 5.0334, the moment of the last play. By the frame at 6.1 this request
    // has waited about 1.067 s and the next one 1.06 s, so both are dropped unplayed.
    haptics->Trigger(HapticFeedbackType::Success);  // right after a play: queued
    now = 5.04f;
    haptics->Trigger(HapticFeedbackType::Warning);
    Frame(6.1f);  // both waited over a second
    EXPECT_EQ(Played(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(haptics->QueuedCount(), 0u);
}

TEST_F(HapticSystemTest, WithTheSwitchOffNothingPlaysOrWaitsForLater) {
    toggle->on = false;
    // The switch is checked when the request is made. It never enters the queue, so turning the
    // switch on later can't bring it back.
    haptics->Trigger(HapticFeedbackType::Failure);
    EXPECT_EQ(haptics->QueuedCount(), 0u);
    toggle->on = true;
    Frame(7.0f);
    EXPECT_TRUE(Played().empty());
    haptics->Trigger(HapticFeedbackType::SelectionChange);
    EXPECT_EQ(Played(), (std::vector<int>{0}));
}

// Even with null parameters there are milestones: the first is level 10 and then each fiftieth
// level after it, giving 60, 110 and 160.
TEST(StoreReviewSystemTest, ReviewsAreAskedAtTheMilestonesOnlyOncePerLevelInARun) {
    auto store = std::make_shared<engine::LoggingStoreReviewService>();
    auto review = StoreReviewSystem::Create(nullptr, store);
    ASSERT_TRUE(review->HasReviewClient());
    using korvel::Plovets::CoreGameplay::GameplayEvents;
    // Neighbours such as 9, 11, 59 and 161 must not ask, and the repeated 10 must ask only once.
    for (int level : {9, 10, 10, 11, 59, 60, 110, 160, 161}) {
        korvel::Plovets::CoreGameplay::LevelParameters parameters;
        // The index counts from zero, so level 10 is sent as 9.
        parameters.levelIndex = level - 1;
        GameplayEvents::TriggerLevelStarted(parameters);
        review->Update();
    }
    // Levels 10, 60, 110 and 160, each asked and launched.
    EXPECT_EQ(store->Requests(),
              (std::vector<std::string>{"request", "launch desktop", "request", "launch desktop",
                                        "request", "launch desktop", "request",
                                        "launch desktop"}));
    // Level 161 came later but isn't a milestone, so the last level shown stays at 160.
    EXPECT_EQ(review->LastLevelReviewShown(), 160);
}

// Within levels 3 to 5, interval 0 asks only at the minimum, -1 at each level, and 2 at 3 and 5.
// Levels 6 and 7 lie past the maximum and never ask.
TEST(StoreReviewSystemTest, TheIntervalsZeroAndMinusOneAndAMissingStoreClient) {
    const struct {
        int interval;
        std::vector<int> milestones;
    } cases[] = {{0, {3}}, {-1, {3, 4, 5}}, {2, {3, 5}}};
    for (const auto& c : cases) {
        auto parameters = std::make_shared<korvel::Plovets::Infrastructure::StoreReviewSystemParameters>();
        parameters->minLevelToRequest = 3;
        parameters->maxLevelToRequest = 5;
        parameters->intervalToRequest = c.interval;
        auto review = StoreReviewSystem::Create(parameters, nullptr);
        EXPECT_FALSE(review->HasReviewClient());
        std::vector<int> milestones;
        for (int level = 1; level <= 7; ++level) {
            korvel::Plovets::CoreGameplay::LevelParameters started;
            started.levelIndex = level - 1;
            review->OnLevelStarted(started);
            // Levels only rise, so the two are equal just in the pass where this level was
            // recorded. That happens even though there is no store client.
            if (review->LastLevelReviewShown() == level) {
                milestones.push_back(level);
            }
        }
        EXPECT_EQ(milestones, c.milestones) << "interval " << c.interval;
    }
}

}  // namespace
