// A recorded input script for headless runs: platform events stamped with the
// frame they arrive in. The text form, one event per line:
//
//   # comment (from '#' to the end of the line); blank lines are ignored
//   FRAME down X Y [BUTTON]   pointer pressed at screen pixel (X, Y)
//   FRAME move X Y [BUTTON]   pointer moved (dragged while pressed)
//   FRAME up X Y [BUTTON]     pointer released
//   FRAME pause               the app loses focus
//   FRAME resume              the app regains focus
//   FRAME quit                the app is asked to quit
//   FRAME key C               the letter or digit key C is pressed (letters in lower case)
//   FRAME wheel X Y DY [DX]   the mouse wheel (or a two-finger trackpad scroll) over
//                             (X, Y): DY notches away from the player (negative: towards),
//                             DX to the right; fractions allowed
//
// FRAME is the 1-based number of the frame whose input poll delivers the
// event; X and Y are pixels from the top-left corner (fractions allowed);
// BUTTON is 0 (primary, the default), 1 or 2. Lines are listed in frame
// order (a frame lower than an earlier line's is a bad line); events of one
// frame keep their line order.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IPlatform.h"

namespace engine {

// A line that is not a valid event; the text names the source and line.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputScript {
public:
    struct Entry {
        int frame = 0;
        enum class Kind { Pointer, Pause, Resume, Quit, Key, Wheel } kind = Kind::Pointer;
        PlatformPointerEvent pointer;
        PlatformWheelEvent wheel;
        char key = 0;
    };

    InputScript() = default;

    // sourceName appears in error messages (a file name, or "<input>").
    static InputScript Parse(std::string_view text, std::string_view sourceName = "<input>");
    // Throws InputScriptError when the file cannot be read or a line is bad.
    static InputScript Load(const std::string& path);

    void Add(Entry entry);
    // Entries for one frame, in order.
    std::vector<Entry> EntriesFor(int frame) const;
    const std::vector<Entry>& entries() const { return entries_; }
    int lastFrame() const;

private:
    std::vector<Entry> entries_;  // sorted by frame, stable
};

}  // namespace engine
