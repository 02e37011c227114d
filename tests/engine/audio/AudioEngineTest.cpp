// The engine's audio layer: the WAV facts the recording device times its voices by (and the
// reasons it refuses a file), the mixer's group gains and glides, and sources that are mixed
// through their group and started after a delay.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/SilentWav.h"

namespace {

// Checks the audio layer from file to voice without playing sound. WAV files are written to a
// temporary folder and read back, a mixer is stepped by hand, and finally a source plays a clip
// through a running engine into the recording device. That last test joins the parts: the clip's
// length decides when a voice ends, and the group's gain scales the volume the device is given.
TEST(WavFileTest, ReadsTheLengthAndNamesWhatIsWrongWithABadFile) {
    game_test::TempFolder folder;
    audio_test::WriteWav(folder.Path() / "half.wav", 0.5f);
    std::string error;
    auto info = engine::WavFile::ReadInfo(folder.Path() / "half.wav", error);
    ASSERT_TRUE(info) << error;
    // WriteWav turns 0.5 s into 4000 frames of 2 bytes; 8000 bytes at 16000 bytes a second give
    // 0.5 back.
    EXPECT_DOUBLE_EQ(info->LengthSeconds(), 0.5);

    // The size is stored beside the bytes because the strings contain zeros, where a C string
    // length would stop.
    const struct {
        const char* bytes;
        std::size_t size;
        const char* reason;
    } cases[] = {
        {"", 0, "is not a RIFF WAVE file"},
        {"RIFF\0\0\0\0WAVE", 12, "has no format chunk"},
        {"RIFF\0\0\0\0WAVEdata\0\0\0\0", 20, "has its samples before their format"},
        {"RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x02\0\x01\0\x40\x1f\0\0\0\0\0\0\x02\0\x10\0", 36,
         "is not PCM or float samples"},
        {"RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\0\0\0\0\x02\0\x10\0", 36,
         "has no samples"},
    };
    for (const auto& c : cases) {
        const auto file = folder.Path() / "bad.wav";
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before ReadInfo opens it. Opening it again truncates what the previous row wrote.
        std::ofstream(file, std::ios::binary).write(c.bytes, static_cast<std::streamsize>(c.size));
        error.clear();
        EXPECT_FALSE(engine::WavFile::ReadInfo(file, error));
        EXPECT_EQ(error, c.reason);
    }
    EXPECT_FALSE(engine::WavFile::ReadInfo(folder.Path() / "absent.wav", error));
    EXPECT_EQ(error, "cannot be opened");
}

TEST(AudioMixerTest, AGroupMultipliesItsVolumesAndAGlideReachesItsValue) {
    engine::AudioMixer mixer;
    mixer.AddGroup("Ambience", {{"Master", "Ambience"}, "Pitch"});
    EXPECT_FLOAT_EQ(mixer.GainOf("Ambience"), 1.0f) << "unset parameters are 0 dB";
    mixer.SetFloat("Master", -6.0f);
    mixer.SetFloat("Ambience", -6.0f);
    // Decibels add where gains multiply: -6 and -6 make -12 dB, and 10^(-12/20) is 0.2512.
    EXPECT_NEAR(mixer.GainOf("Ambience"), 0.2512f, 1e-3);
    mixer.SetFloat("Master", -80.0f);
    // -80 dB counts as silence. Converted plainly, -80 - 6 = -86 dB would leave about 0.00005, not
    // 0.
    EXPECT_FLOAT_EQ(mixer.GainOf("Ambience"), 0.0f);
    EXPECT_FLOAT_EQ(mixer.GainOf("Unknown"), 1.0f);

    mixer.SetFloat("Pitch", 1.0f);
    mixer.MoveFloat("Pitch", 0.3f, 1.0f);
    mixer.Step(0.5f);
    // Half of a one-second glide from 1.0 to 0.3 has passed: 1.0 - 0.35 = 0.65.
    EXPECT_NEAR(mixer.PitchOf("Ambience"), 0.65f, 1e-5);
    mixer.Step(0.75f);
    // The steps now total 1.25 s, longer than the glide, and the value stops at its target instead
    // of running past it.
    EXPECT_FLOAT_EQ(mixer.PitchOf("Ambience"), 0.3f);
    mixer.MoveFloat("Pitch", 1.0f, 1.0f);
    mixer.SetFloat("Pitch", 0.5f);  // a set ends the glide
    mixer.Step(1.0f);
    // Had the glide survived the set, this full second would have carried the pitch to 1.0.
    EXPECT_FLOAT_EQ(mixer.PitchOf("Ambience"), 0.5f);
}

TEST(AudioSourceTest, ASourcePlaysThroughItsGroupAndADelayedOneStartsWhenDue) {
    audio_test::EngineKit kit;
    audio_test::WriteWav(kit.folder.Path() / "tone.wav", 0.25f);
    auto& module = kit.engine.Service<engine::AudioModule>();
    module.Mixer().AddGroup("Sfx", {{"MasterSfxVolume"}, ""});
    module.Mixer().SetFloat("MasterSfxVolume", -80.0f);
    std::string error;
    auto clip = module.LoadClip(kit.folder.Path() / "tone.wav", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(module.LoadClip(kit.folder.Path() / "tone.wav", error), clip) << "loaded once";

    auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.volume = 0.8f;
    source.outputGroup = "Sfx";
    source.Play();
    EXPECT_FLOAT_EQ(kit.Device().Calls().back().volume, 0.0f) << "muted group";
    module.Mixer().SetFloat("MasterSfxVolume", 0.0f);
    kit.Frames(1);
    // The group was unmuted after Play, so a voice already sounding must pick up the new gain in
    // the next frame: 0.8 * 1.
    EXPECT_FLOAT_EQ(kit.Device().VolumeOf(source.Voice()), 0.8f);
    EXPECT_TRUE(source.isPlaying());
    kit.Seconds(0.3f);
    EXPECT_FALSE(source.isPlaying()) << "a one-shot ends with its clip";

    source.PlayDelayed(0.5f);
    kit.Seconds(0.4f);
    EXPECT_FALSE(source.isPlaying());
    // 0.4 + 0.2 = 0.6 s is past the 0.5 s delay but less than the clip's 0.25 s beyond it, so the
    // source is caught while still playing.
    kit.Seconds(0.2f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(kit.Device().PlayedClips(), (std::vector<std::string>{"tone", "tone"}));
}

}  // namespace
