// The audio system over the recording device: the fixed channel pool and its overflow, delayed
// one-shots, loops by handle, take order of alternates, the master mutes on the mixer, clips
// that cannot be read, the reset and the output restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commons/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "tests/commons/audio/AudioTestKit.h"

namespace {

using korvel::Commons::Audio::AlternateSoundpack;
using korvel::Commons::Audio::AudioSystem;

// Plays clips through an audio system on a recording device, then checks which clips reached the
// device, how many channels are taken and what was logged. A test makes its system through the
// kit, starts sounds or loops, moves time on with Seconds or Frames, and reads the device and the
// counts afterwards. The log subscription is made in the constructor, before a test creates its
// system, so warnings from loading are caught as well. Within one test the channel counts carry
// over from step to step, so the order of the calls matters.
class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() {
        logs = engine::Application::logMessageReceived.SubscribeScoped(
            [this](const std::string& text, const std::string&, engine::LogType) {
                log.push_back(text);
            });
    }
    // Matches a part of a line, so a test may leave out whatever surrounds the text it looks for.
    bool Logged(const std::string& text) const {
        for (const auto& line : log) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Declared first, so it is constructed before the log members and destroyed after them.
    audio_test::AudioKit kit;
    std::vector<std::string> log;
    // Declared last, so it is destroyed before log, which the subscribed lambda writes to through
    // this.
    engine::Subscription logs;
};

// Three plays are made in the same frame against two channels. The third finds none free, so index
// 2 never enters done.
TEST_F(AudioSystemTest, ABurstBeyondTheChannelsIsDroppedWithAWarningAndItsCallbackNeverRuns) {
    auto audio = kit.MakeSystem({{"Tick", 0.1f}}, 2.0f);
    std::vector<int> done;
    for (int i = 0; i < 3; ++i) {
        audio->Play("Tick", {}, 0.0f, 1.0f, [&done, i] { done.push_back(i); });
    }
    EXPECT_TRUE(Logged(
        "[AudioChannels] Not enough available channels. Please increase audio channel count"));
    EXPECT_EQ(kit.Device().PlayedClips(), (std::vector<std::string>{"Tick", "Tick"}));
    EXPECT_EQ(audio->BusyCount(), 2);
    // 0.3 s outlasts the 0.1 s clip, so both channels have finished and come back to the pool.
    kit.Seconds(0.3f);
    EXPECT_EQ(done, (std::vector<int>{0, 1}));
    EXPECT_EQ(audio->AvailableCount(), 2);
    // This is a peak, so it stays at 2 although both channels are free again.
    EXPECT_EQ(audio->MaxInuseChannelCount(), 2);
}

// The 0.5 s delay and the 0.2 s clip put the end at 0.7 s. The checks fall at 0 s, 0.4 s, 0.6 s
// and 0.9 s.
TEST_F(AudioSystemTest, ADelayedOneShotIsBusyFromTheCallUntilItHasPlayedToItsEnd) {
    auto audio = kit.MakeSystem({{"Chime", 0.2f}}, 1.0f);
    bool done = false;
    audio->Play("Chime", {}, 0.5f, 1.0f, [&done] { done = true; });
    EXPECT_EQ(audio->BusyCount(), 1);
    // The only channel is taken at the call, not when the sound starts.
    EXPECT_EQ(audio->AvailableCount(), 0);
    kit.Seconds(0.4f);
    EXPECT_TRUE(kit.Device().PlayedClips().empty()) << "not yet started";
    EXPECT_FALSE(done);
    // Now at 0.6 s: past the start at 0.5 s, still 0.1 s before the end.
    kit.Seconds(0.2f);
    EXPECT_EQ(kit.Device().PlayedClips(), (std::vector<std::string>{"Chime"}));
    EXPECT_FALSE(done) << "started, still playing";
    kit.Seconds(0.3f);
    EXPECT_TRUE(done);
    EXPECT_EQ(audio->AvailableCount(), 1);
}

TEST_F(AudioSystemTest, ALoopRunsUntilStoppedAndASecondStopOfItsHandleDoesNothing) {
    auto audio = kit.MakeSystem({{"Hum", 0.1f}}, 2.0f);
    const int loop = audio->StartLoop("Hum");
    ASSERT_NE(loop, -1);
    // Ten times the clip's length, so a sound that did not repeat would be over by now.
    kit.Seconds(1.0f);
    EXPECT_EQ(audio->LoopCount(), 1);
    audio->UpdateLoop(loop, 0.5f, std::nullopt);
    // The new volume is read from the device after a frame has run, not straight after the call.
    kit.Frames(1);
    EXPECT_FLOAT_EQ(kit.Device().VolumeOf(0), 0.5f);
    audio->StopLoop(loop, true);
    EXPECT_EQ(audio->AvailableCount(), 2);
    // The handle is stale from here on. Giving the same channel back twice would show as a count
    // above 2.
    audio->StopLoop(loop, true);
    audio->UpdateLoop(loop, 1.0f, 1.0f);
    EXPECT_EQ(audio->AvailableCount(), 2) << "the handle no longer names a loop";
    EXPECT_EQ(audio->LoopCount(), 0);
}

TEST_F(AudioSystemTest, TakesFollowTheirPackAndAnIndexPicksOneTake) {
    std::filesystem::create_directories(kit.folder.Path() / "Audio");
    for (const char* take : {"Step", "StepB", "StepC"}) {
        audio_test::WriteWav(kit.folder.Path() / "Audio" / (std::string(take) + ".wav"), 0.05f);
    }
    auto entry = audio_test::MakeEntry("Step", "Sfx", {"StepB.wav", "StepC.wav"});
    entry.alternates.type = AlternateSoundpack::Type::Sequential;
    // The list of clips is empty because MakeSystem writes sound files only for that list; the
    // takes were written above and the entry comes in as an extra. Eight channels leave room for
    // all the plays.
    auto audio = kit.MakeSystem({}, 8.0f, {entry});
    for (int i = 0; i < 4; ++i) {
        audio->Play("Step");
    }
    // Index 0 is the entry's own clip and the alternates follow from 1, so 2 picks StepC. The four
    // plays before went in order and wrapped round to Step.
    audio->Play("Step", {}, 0.0f, 1.0f, {}, 1.0f, 0);
    audio->Play("Step", {}, 0.0f, 1.0f, {}, 1.0f, 2);
    EXPECT_EQ(kit.Device().PlayedClips(),
              (std::vector<std::string>{"Step", "StepB", "StepC", "Step", "Step", "StepC"}));
    // With three takes the last index is 2, so 3 is the first one refused.
    audio->Play("Step", {}, 0.0f, 1.0f, {}, 1.0f, 3);
    EXPECT_TRUE(Logged("Clip index is bigger than clip lenght."));
    EXPECT_EQ(kit.Device().PlayedClips().size(), 6u);
    // No time has passed since the first play, so the four sequential and two indexed sounds are
    // all still busy.
    EXPECT_EQ(audio->BusyCount(), 6) << "the failed play gave its channel back";
}

TEST_F(AudioSystemTest, TheMutesSetTheMasterVolumesAndReachSoundsAlreadyPlaying) {
    // The kit sends names beginning with Music to the Bgm group and others to Sfx, so each mute
    // touches one of the two. Five seconds outlasts the test.
    auto audio = kit.MakeSystem({{"Tick", 5.0f}, {"Music", 5.0f}});
    auto& mixer = engine::AudioModule::Current().Mixer();
    audio->Play("Tick");
    audio->StartLoop("Music");
    audio->SfxStateToggle();
    EXPECT_EQ(mixer.GetFloat(AudioSystem::MASTERSFXVOLUMEID), -80.0f);
    kit.Frames(1);
    // Sources count in starting order: 0 is Tick, 1 is Music. As decibels, -80 would be a factor
    // of 0.0001, so the exact 0 shows it is taken as full silence.
    EXPECT_FLOAT_EQ(kit.Device().VolumeOf(0), 0.0f) << "the effect is silenced at once";
    EXPECT_FLOAT_EQ(kit.Device().VolumeOf(1), 1.0f) << "the music plays on";
    audio->SfxStateToggle();
    EXPECT_EQ(mixer.GetFloat(AudioSystem::MASTERSFXVOLUMEID), 0.0f);
    // The two calls have opposite senses: state false means the music is off, which the mute state
    // reports as true.
    audio->SetBgmState(false);
    EXPECT_TRUE(AudioSystem::GetBgmMuteState());
    kit.Frames(1);
    EXPECT_FLOAT_EQ(kit.Device().VolumeOf(0), 1.0f);
    EXPECT_FLOAT_EQ(kit.Device().VolumeOf(1), 0.0f);
}

TEST_F(AudioSystemTest, AClipThatCannotBeReadIsAWarningNamingItAndTheOthersStillPlay) {
    std::filesystem::create_directories(kit.folder.Path() / "Audio");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // system loads. Gone.wav is not written at all, which gives the second way to fail.
    std::ofstream(kit.folder.Path() / "Audio" / "Broken.wav") << "not a sound";
    auto audio = kit.MakeSystem({{"Tick", 0.1f}}, 4.0f,
                                {audio_test::MakeEntry("Broken"), audio_test::MakeEntry("Gone")});
    ASSERT_EQ(audio->LoadWarnings().size(), 2u);
    EXPECT_NE(audio->LoadWarnings()[0].find("Broken.wav of Broken cannot be played"),
              std::string::npos);
    EXPECT_NE(audio->LoadWarnings()[1].find("Gone.wav of Gone cannot be played: cannot be opened"),
              std::string::npos);
    audio->Play("Broken");
    audio->Play("Gone");
    // Unlike Broken and Gone, this name has no library entry, so it is reported at the play
    // instead of among the load warnings.
    audio->Play("Nowhere");
    audio->Play("Tick");
    EXPECT_TRUE(Logged("[AudioLibrary] There is no Audio Clip named Nowhere in the Library."));
    EXPECT_EQ(kit.Device().PlayedClips(), (std::vector<std::string>{"Tick"}));
    // Of the four plays only Tick holds a channel: 4 - 1 = 3.
    EXPECT_EQ(audio->AvailableCount(), 3);
}

TEST_F(AudioSystemTest, AResetFreesEveryChannelWithoutCallbacksAndTheOutputRestartsNextLateFrame) {
    auto audio = kit.MakeSystem({{"Tick", 1.0f}}, 3.0f);
    bool called = false;
    audio->Play("Tick", {}, 0.0f, 1.0f, [&called] { called = true; });
    audio->StartLoop("Tick");
    audio->ResetSystem();
    EXPECT_EQ(audio->AvailableCount(), 3);
    // Past the end of the 1 s clip, so a callback that survived the reset would have run by now.
    kit.Seconds(1.5f);
    EXPECT_FALSE(called);

    audio->ReactivateAudioSystem();
    // The output is down right after the call and comes back with the next frame.
    EXPECT_FALSE(kit.Device().IsOutputActive());
    kit.Frames(1);
    EXPECT_TRUE(kit.Device().IsOutputActive());
}

TEST_F(AudioSystemTest, ASecondSystemIsRefusedWhileTheFirstLives) {
    // The local pointer keeps the first system alive while the second is asked for.
    auto first = kit.MakeSystem({{"Tick", 0.1f}});
    EXPECT_EQ(AudioSystem::Create({}, kit.folder.Path()), nullptr);
    EXPECT_TRUE(Logged("Multiple Audio Systems detected. Removing the latter"));
    EXPECT_EQ(AudioSystem::Instance(), first);
}

}  // namespace
