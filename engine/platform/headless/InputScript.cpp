// Parsing of the headless input script.
#include "engine/platform/headless/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Turns script text into frame-stamped platform events and looks up the events of a given frame.
// Load reads a whole file and hands it to Parse, which cuts the text into lines, drops comments,
// splits each line into words and passes one Entry per event to Add. Add keeps entries_ sorted by
// frame, and EntriesFor and lastFrame depend on that order. A bad line ends parsing with an
// InputScriptError, so a partly read script is not returned.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// Succeeds only when the number uses up the whole word: "12x" fails although from_chars reads 12
// from it. out may already hold that 12, so callers must check the result before using it.
bool ParseInt(std::string_view word, int& out) {
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && ptr == word.data() + word.size();
}

// from_chars also accepts words such as "inf" and "nan"; the isfinite test keeps them out of
// coordinates and wheel distances.
bool ParseFloat(std::string_view word, float& out) {
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && ptr == word.data() + word.size() && std::isfinite(out);
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    int lineNumber = 0;
    // A frame number lower than an earlier line's is almost always a typing
    // slip, and sorting it in silently would replay another run than the one
    // written down.
    int previousFrame = 0;
    int previousLine = 0;
    std::size_t pos = 0;
    // The bound is <= so that the text after the last newline counts as a line too, even when
    // empty. For "a\n" the passes start at 0 and 2; the second finds no newline and sets pos to 3,
    // which ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        // Cutting before the split makes a line that is only a comment come out with no words, so
        // it is skipped below. Its number has been counted by then, which keeps later error
        // messages right.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        auto words = SplitWords(line);
        if (words.empty()) {
            continue;
        }
        // This does not return, so the code after each check may rely on the check having passed,
        // as the read of words[1] below does.
        auto fail = [&](const std::string& what) {
            throw InputScriptError("[Input] " + std::string(sourceName) + ":" +
                                   std::to_string(lineNumber) + ": " + what);
        };
        Entry entry;
        if (!ParseInt(words[0], entry.frame) || entry.frame < 1) {
            fail("expected a frame number (1 or more) first, found '" + std::string(words[0]) +
                 "'");
        }
        // Equal frames pass, so several events can share a frame: 5, 5, 7 is accepted, while 5, 7,
        // 6 fails on the third line.
        if (entry.frame < previousFrame) {
            fail("frame " + std::to_string(entry.frame) + " comes after frame " +
                 std::to_string(previousFrame) + " of line " + std::to_string(previousLine) +
                 "; events must be listed in frame order");
        }
        previousFrame = entry.frame;
        previousLine = lineNumber;
        if (words.size() < 2) {
            fail("expected an event after the frame number");
        }
        std::string_view kind = words[1];
        if (kind == "pause" || kind == "resume" || kind == "quit") {
            if (words.size() != 2) {
                fail("'" + std::string(kind) + "' takes no arguments");
            }
            entry.kind = kind == "pause"
                             ? Entry::Kind::Pause
                             : (kind == "resume" ? Entry::Kind::Resume : Entry::Kind::Quit);
        } else if (kind == "down" || kind == "move" || kind == "up") {
            // The count includes the frame and the event name: 4 words are X and Y alone, 5 add
            // BUTTON.
            if (words.size() < 4 || words.size() > 5) {
                fail("'" + std::string(kind) + "' needs X Y and an optional BUTTON");
            }
            // entry.kind needs no assignment here because a new Entry starts as Kind::Pointer.
            entry.pointer.type = kind == "down" ? PlatformPointerEvent::Type::Down
                                                : (kind == "move" ? PlatformPointerEvent::Type::Move
                                                                  : PlatformPointerEvent::Type::Up);
            if (!ParseFloat(words[2], entry.pointer.x) || !ParseFloat(words[3], entry.pointer.y)) {
                fail("X and Y must be numbers");
            }
            if (words.size() == 5 && (!ParseInt(words[4], entry.pointer.button) ||
                                      entry.pointer.button < 0 || entry.pointer.button > 2)) {
                fail("BUTTON must be 0, 1 or 2");
            }
        } else if (kind == "key") {
            // The word count is tested first, so words[2] is not read when the key is missing.
            const bool single = words.size() == 3 && words[2].size() == 1;
            const char c = single ? words[2][0] : '\0';
            if (!single || !((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
                fail("'key' needs one lower-case letter or digit");
            }
            entry.kind = Entry::Kind::Key;
            entry.key = c;
        } else if (kind == "wheel") {
            if (words.size() < 5 || words.size() > 6) {
                fail("'wheel' needs X Y DY and an optional DX");
            }
            entry.kind = Entry::Kind::Wheel;
            if (!ParseFloat(words[2], entry.wheel.x) || !ParseFloat(words[3], entry.wheel.y)) {
                fail("X and Y must be numbers");
            }
            if (!ParseFloat(words[4], entry.wheel.dy) ||
                (words.size() == 6 && !ParseFloat(words[5], entry.wheel.dx))) {
                fail("DY and DX must be numbers");
            }
        } else {
            fail("unknown event '" + std::string(kind) +
                 "' (expected down, move, up, wheel, pause, resume, quit or key)");
        }
        script.Add(entry);
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    // A folder opens without complaint and then reads as nothing at all.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw InputScriptError("[Input] " + path + " is a folder, not an input file");
    }
    // Binary mode leaves line endings as they are; the '\r' of a Windows line ending is dropped
    // later, when SplitWords treats it as blank space.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw InputScriptError("[Input] Cannot read the input file " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw InputScriptError("[Input] Cannot read the input file " + path);
    }
    return Parse(text.str(), path);
}

// upper_bound finds the place after entries of the same frame, which keeps them in the order they
// were added. Adding a frame 3 event to frames 1, 3, 3, 5 puts it at index 3, before the 5. Parse
// adds in frame order and so appends, but other callers may add in any order.
void InputScript::Add(Entry entry) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.frame,
                               [](int frame, const Entry& e) { return frame < e.frame; });
    entries_.insert(at, entry);
}

// Jumps to the first entry of the frame by binary search and copies entries until the frame
// changes. A frame without events gives an empty vector.
std::vector<InputScript::Entry> InputScript::EntriesFor(int frame) const {
    std::vector<Entry> result;
    auto lower = std::lower_bound(entries_.begin(), entries_.end(), frame,
                                  [](const Entry& e, int f) { return e.frame < f; });
    for (auto it = lower; it != entries_.end() && it->frame == frame; ++it) {
        result.push_back(*it);
    }
    return result;
}

// The sorted order makes the last entry the highest frame. Parsed frames start at 1, so 0 cannot
// be mistaken for one of them.
int InputScript::lastFrame() const {
    return entries_.empty() ? 0 : entries_.back().frame;
}

}  // namespace engine
