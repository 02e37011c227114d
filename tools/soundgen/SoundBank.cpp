// The game's clips: short, soft-edged tones, plucks and chords in C and F
// major, and two calm music loops.
#include "tools/soundgen/SoundBank.h"

#include <functional>
#include <initializer_list>

namespace soundgen {

namespace {

using Recipe = std::function<SoundSynth()>;
// Turns a MIDI note number into the pitch the synth calls take: 60 is middle C, and adding 12 goes
// up an octave.
float N(int note) { return SoundSynth::Midi(note); }

// Last step of the one-shot clips: sets the peak, then softens both ends. Looping clips call
// Normalize() themselves and skip this, since faded edges would leave a dip at each repeat.
SoundSynth Finish(SoundSynth synth, float peak = 0.7f) {
    synth.Normalize(peak);
    synth.FadeEdges(0.004f);
    return synth;
}

// Adds to the caller's synth without finishing it, so chords and echo can follow. Notes start
// `step` apart but each lasts `length`, so they overlap; the last ends at at + (count - 1) * step
// + length, which the caller's clip should have room for.
void Arpeggio(SoundSynth& s, float at, float step, std::initializer_list<int> notes,
              float length, float amplitude, float decay, float brightness = 0.35f) {
    float t = at;
    for (int note : notes) {
        s.Tone(t, N(note), length, amplitude, 0.004f, decay, brightness);
        t += step;
    }
}

// The knock shared by the placing sounds, which differ only in note. A quieter tone an octave
// lower gives it body, and a brief noise at the start gives the click.
SoundSynth Tock(int note, float seconds) {
    SoundSynth s(seconds);
    s.Tone(0.0f, N(note), seconds, 0.8f, 0.002f, 0.12f, 0.5f);
    s.Tone(0.0f, N(note - 12), seconds, 0.35f, 0.002f, 0.09f, 0.1f);
    s.Noise(0.0f, 0.03f, 0.25f, 1800.0f);
    return Finish(std::move(s), 0.6f);
}

// A calm loop: a pad chord, a bass note and a soft arpeggio per bar of
// four seconds, echoed, folded so the end flows into the start.
SoundSynth MusicLoop(const std::vector<std::vector<int>>& bars, const std::vector<int>& pattern,
                     float stepSeconds, bool plucked) {
    const float bar = 4.0f;
    const float total = bar * static_cast<float>(bars.size());
    // Three spare seconds hold what rings past the last bar. With four bars the loop is 16
    // seconds, but the last pads, started at 12, last until 17.
    SoundSynth s(total + 3.0f);
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const float at = bar * static_cast<float>(b);
        // The first note is the bass and the rest form the pad and arpeggio. A chord needs at
        // least two notes, because the arpeggio takes a remainder by size - 1; the pattern must
        // not be empty for the same reason.
        const std::vector<int>& chord = bars[b];
        // Bass and pads outlast the bar, by half a second and a full second, so neighbouring
        // chords blend instead of leaving a gap.
        s.Tone(at, N(chord[0]), bar + 0.5f, 0.35f, 0.02f, 3.0f, 0.1f);
        for (std::size_t i = 1; i < chord.size(); ++i) {
            s.Pad(at, N(chord[i]), bar + 1.0f, 0.12f);
        }
        int step = 0;
        // The small margin keeps rounding in the summed time from adding a step that belongs to
        // the next bar. Steps of 0.5 give eight per bar, from 0 to 3.5.
        for (float t = 0.0f; t < bar - 0.01f; t += stepSeconds, ++step) {
            const int index = pattern[static_cast<std::size_t>(step) % pattern.size()];
            // A negative entry is a rest; the loop header still moves time and step on.
            if (index < 0) {
                continue;
            }
            // The index skips the bass, wraps within the other notes and sounds an octave up. For
            // {48, 60, 64, 67, 71}, index 3 picks 71 and plays 83.
            const int note = chord[1 + static_cast<std::size_t>(index) % (chord.size() - 1)] + 12;
            if (plucked) {
                s.Pluck(at + t, N(note), 1.2f, 0.16f, 0.994f);
            } else {
                s.Tone(at + t, N(note), 1.2f, 0.14f, 0.006f, 0.9f, 0.25f);
            }
        }
    }
    // The echo follows the step length: steps of 0.5 give 0.75, so repeats fall between the notes.
    // It comes before the fold so that echoes past the end also carry into the start, and the
    // level is set last because folding can raise it.
    s.Echo(stepSeconds * 1.5f, 0.35f, 0.35f);
    s.FoldLoop(total);
    s.Normalize(0.5f);
    return s;
}

// Maps each clip's name, without extension, to the function that renders it. Creating the table
// renders nothing; a clip is made only when its recipe is called. Names must be unique, as the map
// keeps one entry per key.
const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> recipes = {
        {"PiecePlaced", [] { return Tock(67, 0.25f); }},
        {"PiecePlaced2", [] { return Tock(69, 0.25f); }},
        {"PiecePlaced3", [] { return Tock(72, 0.25f); }},
        {"PiecePickedUp",
         [] {
             SoundSynth s(0.14f);
             // Rises from 520 to 820, while PieceReturned falls from 620 to 380, so the two
             // gestures sound like opposites.
             s.Glide(0.0f, 520.0f, 820.0f, 0.09f, 0.5f);
             s.Tone(0.04f, N(76), 0.1f, 0.3f, 0.003f, 0.06f, 0.2f);
             return Finish(std::move(s), 0.45f);
         }},
        {"PieceReturned",
         [] {
             SoundSynth s(0.3f);
             s.Glide(0.0f, 620.0f, 380.0f, 0.18f, 0.5f);
             s.Tone(0.12f, N(60), 0.18f, 0.4f, 0.003f, 0.1f, 0.2f);
             return Finish(std::move(s), 0.5f);
         }},
        {"WordFound",
         [] {
             SoundSynth s(0.9f);
             // A C major chord going up. The last note starts at 0.21 and ends at 0.81, inside the
             // 0.9 second clip.
             Arpeggio(s, 0.0f, 0.07f, {72, 76, 79, 84}, 0.6f, 0.5f, 0.45f);
             s.Echo(0.12f, 0.3f, 0.3f);
             return Finish(std::move(s), 0.7f);
         }},
        {"PhaseWon",
         [] {
             SoundSynth s(1.4f);
             Arpeggio(s, 0.0f, 0.09f, {60, 64, 67, 72, 76}, 0.9f, 0.45f, 0.6f);
             // The full chord enters after the last arpeggio note has started at 0.36, and ends
             // exactly with the clip at 1.4.
             for (int note : {72, 76, 79}) {
                 s.Tone(0.5f, N(note), 0.9f, 0.35f, 0.01f, 0.8f, 0.3f);
             }
             s.Echo(0.15f, 0.3f, 0.3f);
             return Finish(std::move(s), 0.7f);
         }},
        {"LevelWon",
         [] {
             SoundSynth s(2.4f);
             // Three chords lead home: F major here, G major at 0.35, then C major in the arpeggio
             // and pads. Each of the first two lasts 0.5, so F still sounds for 0.15 as G enters.
             for (int note : {65, 69, 72}) {
                 s.Tone(0.0f, N(note), 0.5f, 0.3f, 0.01f, 0.5f, 0.3f);
             }
             for (int note : {67, 71, 74}) {
                 s.Tone(0.35f, N(note), 0.5f, 0.3f, 0.01f, 0.5f, 0.3f);
             }
             Arpeggio(s, 0.7f, 0.08f, {72, 76, 79, 83, 84}, 1.4f, 0.4f, 1.2f);
             for (int note : {60, 64, 67, 72}) {
                 s.Pad(1.05f, N(note), 1.3f, 0.18f);
             }
             s.Echo(0.18f, 0.3f, 0.3f);
             return Finish(std::move(s), 0.75f);
         }},
        {"Confetti",
         [] {
             SoundSynth s(1.0f);
             const int notes[] = {88, 91, 93, 96, 98, 100, 96, 93, 91, 98};
             for (int i = 0; i < 10; ++i) {
                 // The i % 3 term makes the spacing uneven: gaps run 0.063, 0.063 and 0.024, so
                 // the sparkle does not tick like a clock. The order of the notes is kept. The
                 // loop count must match the array's ten notes.
                 s.Tone(0.05f * static_cast<float>(i) + 0.013f * static_cast<float>(i % 3),
                        N(notes[i]), 0.3f, 0.25f, 0.002f, 0.18f, 0.2f);
             }
             s.Noise(0.0f, 0.35f, 0.12f, 6000.0f, 0.02f);
             return Finish(std::move(s), 0.5f);
         }},
        {"LevelLost",
         [] {
             SoundSynth s(1.8f);
             // Falls A, F, D with less brightness than the default 0.35; the pads below then hold
             // a D minor seventh chord until the clip ends.
             Arpeggio(s, 0.0f, 0.22f, {69, 65, 62}, 0.8f, 0.45f, 0.7f, 0.15f);
             for (int note : {50, 57, 60, 65}) {
                 s.Pad(0.6f, N(note), 1.2f, 0.16f);
             }
             return Finish(std::move(s), 0.6f);
         }},
        {"ClockWarningLoop",
         [] {
             SoundSynth s(1.3f);
             s.Tone(0.0f, N(84), 0.12f, 0.5f, 0.002f, 0.06f, 0.4f);
             s.Tone(0.5f, N(79), 0.12f, 0.3f, 0.002f, 0.06f, 0.4f);
             // Ticks at 0 and 0.5 in a loop of exactly one second stay evenly spaced across the
             // repeat. A loop length other than twice the gap would make the ticking limp.
             s.FoldLoop(1.0f);
             s.Normalize(0.4f);
             return s;
         }},
        {"FreezeStart",
         [] {
             SoundSynth s(1.0f);
             s.Glide(0.0f, 1200.0f, 2400.0f, 0.3f, 0.25f);
             // Starts while the octave glide from 1200 to 2400 is still under way, so the notes
             // seem to grow out of it.
             Arpeggio(s, 0.1f, 0.06f, {88, 91, 95, 100}, 0.6f, 0.3f, 0.5f, 0.1f);
             s.Echo(0.11f, 0.4f, 0.4f);
             return Finish(std::move(s), 0.55f);
         }},
        {"FreezeLoop",
         [] {
             SoundSynth s(4.0f);
             s.Pad(0.0f, N(84), 2.6f, 0.3f);
             s.Pad(1.0f, N(91), 2.6f, 0.2f);
             // Both pads run past the two second loop, to 2.6 and 3.6, and the fold carries those
             // tails into the start. The second covers the opening of the loop until 1.6 and
             // returns at 1.0, so the sound has no gap at the join.
             s.FoldLoop(2.0f);
             s.Normalize(0.3f);
             return s;
         }},
        {"LetterHint",
         [] {
             SoundSynth s(0.6f);
             s.Tone(0.0f, N(79), 0.5f, 0.4f, 0.003f, 0.4f, 0.1f);
             // A fifth above the first note and 0.08 later; it ends at 0.58, just inside the clip.
             s.Tone(0.08f, N(86), 0.5f, 0.4f, 0.003f, 0.4f, 0.1f);
             return Finish(std::move(s), 0.55f);
         }},
        {"BlockPlacerBooster",
         [] {
             SoundSynth s(0.7f);
             s.Noise(0.0f, 0.35f, 0.3f, 2500.0f, 0.12f);
             s.Glide(0.0f, 300.0f, 700.0f, 0.35f, 0.3f);
             // The landing: both tones, an octave apart, start at 0.35, just as the rising glide
             // ends. If the glide's length changes, these times must move with it.
             s.Tone(0.35f, N(55), 0.3f, 0.6f, 0.002f, 0.15f, 0.4f);
             s.Tone(0.35f, N(67), 0.3f, 0.3f, 0.002f, 0.15f, 0.4f);
             return Finish(std::move(s), 0.6f);
         }},
        {"HardLevel",
         [] {
             SoundSynth s(1.2f);
             // Notes 48, 55 and 63 form a low C minor chord, all starting together.
             s.Tone(0.0f, N(48), 1.1f, 0.5f, 0.02f, 1.0f, 0.2f);
             s.Pad(0.0f, N(55), 1.1f, 0.25f);
             s.Pad(0.0f, N(63), 1.1f, 0.15f);
             return Finish(std::move(s), 0.55f);
         }},
        {"DialogOpen",
         [] {
             SoundSynth s(0.35f);
             s.Pluck(0.0f, N(72), 0.3f, 0.4f);
             // Enters 0.05 after the first pluck, so the two are heard as one quick upward
             // gesture.
             s.Pluck(0.05f, N(79), 0.3f, 0.3f);
             return Finish(std::move(s), 0.5f);
         }},
        {"ButtonPress",
         [] {
             SoundSynth s(0.1f);
             s.Tone(0.0f, N(76), 0.09f, 0.5f, 0.002f, 0.05f, 0.2f);
             s.Noise(0.0f, 0.01f, 0.15f, 3000.0f);
             return Finish(std::move(s), 0.45f);
         }},
        {"SectionCompleted",
         [] {
             SoundSynth s(1.4f);
             // PhaseWon's arpeggio moved up five semitones into F major, with the same timing.
             Arpeggio(s, 0.0f, 0.09f, {65, 69, 72, 77, 81}, 0.9f, 0.45f, 0.6f);
             s.Echo(0.15f, 0.3f, 0.3f);
             return Finish(std::move(s), 0.7f);
         }},
        {"LockOpened",
         [] {
             SoundSynth s(0.6f);
             // Two clicks 0.06 apart come first, then the ringing tones at 0.08.
             s.Noise(0.0f, 0.02f, 0.4f, 4000.0f);
             s.Noise(0.06f, 0.02f, 0.3f, 3000.0f);
             s.Tone(0.08f, N(83), 0.5f, 0.35f, 0.002f, 0.4f, 0.5f);
             s.Tone(0.08f, N(90), 0.5f, 0.2f, 0.002f, 0.3f, 0.5f);
             return Finish(std::move(s), 0.55f);
         }},
        {"KeyCollected",
         [] {
             SoundSynth s(0.6f);
             // WordFound's four notes an octave higher, played faster and without echo.
             Arpeggio(s, 0.0f, 0.05f, {84, 88, 91, 96}, 0.4f, 0.3f, 0.3f, 0.2f);
             return Finish(std::move(s), 0.55f);
         }},
        {"BuildProgress",
         [] {
             SoundSynth s(0.8f);
             const int notes[] = {60, 64, 67, 72};
             for (int i = 0; i < 4; ++i) {
                 // Notes start 0.1 apart, so the fourth begins at 0.3 and its half second ends
                 // exactly with the clip. Another note would need a longer clip.
                 s.Pluck(0.1f * static_cast<float>(i), N(notes[i]), 0.5f, 0.35f);
             }
             return Finish(std::move(s), 0.55f);
         }},
        {"LivesWarning",
         [] {
             SoundSynth s(0.7f);
             s.Tone(0.0f, N(64), 0.3f, 0.45f, 0.01f, 0.3f, 0.15f);
             // Drops from E to C, overlapping the first note by 0.05 and ending with the clip at
             // 0.7.
             s.Tone(0.25f, N(60), 0.45f, 0.45f, 0.01f, 0.4f, 0.15f);
             return Finish(std::move(s), 0.55f);
         }},
        {"CoinSpawned",
         [] {
             SoundSynth s(0.14f);
             s.Pluck(0.0f, N(91), 0.13f, 0.3f, 0.99f);
             return Finish(std::move(s), 0.35f);
         }},
        {"CoinsLanded",
         [] {
             SoundSynth s(0.4f);
             s.Tone(0.0f, N(95), 0.35f, 0.35f, 0.001f, 0.22f, 0.5f);
             // The higher note follows 0.05 later, making a quick double ring.
             s.Tone(0.05f, N(100), 0.3f, 0.3f, 0.001f, 0.2f, 0.5f);
             return Finish(std::move(s), 0.5f);
         }},
        {"BoosterLanded",
         [] {
             SoundSynth s(0.35f);
             s.Pluck(0.0f, N(79), 0.3f, 0.35f);
             s.Tone(0.04f, N(86), 0.3f, 0.25f, 0.002f, 0.2f, 0.2f);
             return Finish(std::move(s), 0.5f);
         }},
        {"HeartLanded",
         [] {
             SoundSynth s(0.4f);
             s.Tone(0.0f, N(72), 0.2f, 0.4f, 0.005f, 0.2f, 0.1f);
             // Steps up from C to E, starting halfway through the first note so they join
             // smoothly.
             s.Tone(0.1f, N(76), 0.3f, 0.4f, 0.005f, 0.25f, 0.1f);
             return Finish(std::move(s), 0.5f);
         }},
        {"ItemPlacedSmall", [] { return Tock(60, 0.25f); }},
        {"ItemPlacedBig",
         [] {
             SoundSynth s(0.5f);
             // Note 43 lies 17 semitones below ItemPlacedSmall's 60, which makes the bigger item
             // sound heavier.
             s.Tone(0.0f, N(43), 0.45f, 0.7f, 0.003f, 0.25f, 0.3f);
             s.Noise(0.0f, 0.12f, 0.4f, 400.0f);
             s.Tone(0.02f, N(55), 0.3f, 0.25f, 0.003f, 0.15f, 0.2f);
             return Finish(std::move(s), 0.65f);
         }},
        {"FloorWood",
         [] {
             SoundSynth s(0.45f);
             for (int i = 0; i < 3; ++i) {
                 const float at = 0.09f * static_cast<float>(i);
                 s.Noise(at, 0.04f, 0.3f, 1200.0f);
                 // Three knocks climb by whole tones, 55, 57 and 59; the last ends at 0.3, leaving
                 // room in the clip.
                 s.Tone(at, N(55 + 2 * i), 0.12f, 0.4f, 0.002f, 0.07f, 0.4f);
             }
             return Finish(std::move(s), 0.6f);
         }},
        {"FloorCarpet",
         [] {
             SoundSynth s(0.45f);
             // Noise alone, with no tone, so this floor has no pitch.
             s.Noise(0.0f, 0.4f, 0.5f, 600.0f, 0.06f);
             return Finish(std::move(s), 0.45f);
         }},
        {"FloorCeramic",
         [] {
             SoundSynth s(0.4f);
             s.Noise(0.0f, 0.015f, 0.5f, 5000.0f);
             s.Noise(0.1f, 0.015f, 0.4f, 5000.0f);
             // Each tone starts together with one of the noise taps, at 0 and 0.1, so pitch and
             // tap are heard as one hit.
             s.Tone(0.0f, N(96), 0.2f, 0.15f, 0.001f, 0.1f, 0.3f);
             s.Tone(0.1f, N(93), 0.2f, 0.12f, 0.001f, 0.1f, 0.3f);
             return Finish(std::move(s), 0.5f);
         }},
        {"LevelMusic",
         [] {
             // Four bars make a 16 second loop. The pattern's eight steps of 0.5 fill one bar
             // exactly, with the rest at 3.0, so each bar plays the same figure over its own
             // chord.
             return MusicLoop({{48, 60, 64, 67, 71},
                               {45, 57, 60, 64, 67},
                               {41, 57, 60, 64, 65},
                               {43, 55, 59, 62, 64}},
                              {0, 1, 2, 3, 2, 1, -1, 1}, 0.5f, false);
         }},
        {"BookstoreMusic",
         [] {
             // Same length and step as LevelMusic, but plucked and in F major, with two rests per
             // bar, at 2.0 and 3.5.
             return MusicLoop({{41, 57, 60, 64, 65},
                               {38, 53, 57, 60, 62},
                               {46, 58, 62, 65, 69},
                               {48, 55, 60, 64, 67}},
                              {0, 2, 1, 3, -1, 2, 1, -1}, 0.5f, true);
         }},
        {"AmbienceFireplace",
         [] {
             SoundSynth s(1.2f);
             s.Noise(0.0f, 1.2f, 0.25f, 700.0f, 0.3f);
             // Uneven gaps, from 0.08 to 0.25, keep the crackle from sounding like a beat. The
             // times must stay inside the 1.2 second noise bed.
             const float pops[] = {0.11f, 0.29f, 0.37f, 0.62f, 0.8f, 0.97f};
             for (float at : pops) {
                 s.Noise(at, 0.012f, 0.5f, 3500.0f, 0.001f);
             }
             return Finish(std::move(s), 0.4f);
         }},
        {"AmbienceCoffee",
         [] {
             SoundSynth s(1.5f);
             for (int i = 0; i < 9; ++i) {
                 // Odd bubbles come 0.03 late, so the gaps alternate between 0.18 and 0.12. The
                 // starting pitch cycles through 280, 310, 340 and 370, and the ninth bubble
                 // starts at 1.2.
                 const float at = 0.15f * static_cast<float>(i) + 0.03f * static_cast<float>(i % 2);
                 s.Glide(at, 280.0f + 30.0f * static_cast<float>(i % 4), 560.0f, 0.06f, 0.3f);
             }
             s.Noise(0.0f, 1.5f, 0.12f, 1500.0f, 0.2f);
             return Finish(std::move(s), 0.35f);
         }},
        {"AmbienceCashRegister",
         [] {
             SoundSynth s(0.9f);
             s.Noise(0.0f, 0.15f, 0.3f, 900.0f);
             // The bell waits until the noise ends at 0.15; its second tone, a fifth higher, is
             // half as strong.
             s.Tone(0.15f, N(88), 0.7f, 0.4f, 0.001f, 0.6f, 0.6f);
             s.Tone(0.15f, N(95), 0.7f, 0.2f, 0.001f, 0.5f, 0.6f);
             return Finish(std::move(s), 0.45f);
         }},
    };
    return recipes;
}

}  // namespace

// Renders every recipe anew on each call and keeps no cache, so callers should hold on to the
// result. Keys are file names, such as "WordFound.wav", and the values are the complete WAV bytes;
// writing them out is left to the caller.
std::map<std::string, std::vector<std::uint8_t>> SoundBank::Build() {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& [name, recipe] : Recipes()) {
        files.emplace(name + ".wav", recipe().WavBytes());
    }
    return files;
}

}  // namespace soundgen
