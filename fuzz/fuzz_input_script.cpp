// Feeds arbitrary text to the input replay parser: it must either read a script or refuse it
// with an error naming the source and a line, never crash. A script it reads must hold only
// events a run can deliver (frames from 1 on, in order, finite positions, a known button), and
// written back in the file's own form it must read to the same events.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/headless/InputScript.h"

namespace {

using engine::InputScript;

// Ends the process by abort so the fuzzer keeps the input, with the reason on stderr first.
[[noreturn]] void Broken(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

// Gives the one-line text form of an entry, frame first, for the second parse: key a on frame 3
// becomes "3 key a".
std::string Line(const InputScript::Entry& entry) {
    std::string line = std::to_string(entry.frame) + " ";
    switch (entry.kind) {
        case InputScript::Entry::Kind::Pause:
            return line + "pause\n";
        case InputScript::Entry::Kind::Resume:
            return line + "resume\n";
        case InputScript::Entry::Kind::Quit:
            return line + "quit\n";
        case InputScript::Entry::Kind::Key:
            return line + "key " + std::string(1, entry.key) + "\n";
        case InputScript::Entry::Kind::Wheel: {
            const auto& w = entry.wheel;
            char numbers[128];
            // dy goes before dx here. Swapping them on this side alone would make Same fail for a
            // turn whose two amounts differ. A float printed this way takes at most 15 characters,
            // so the line needs no more than 71 bytes with its terminator.
            std::snprintf(numbers, sizeof numbers, "wheel %.9g %.9g %.9g %.9g\n",
                          static_cast<double>(w.x), static_cast<double>(w.y),
                          static_cast<double>(w.dy), static_cast<double>(w.dx));
            return line + numbers;
        }
        case InputScript::Entry::Kind::Pointer:
            // Pointer entries are written by the code after the switch. There is no default, so a
            // kind added without its own case would be written as a pointer event too.
            break;
    }
    using Type = engine::PlatformPointerEvent::Type;
    const auto& p = entry.pointer;
    line += p.type == Type::Down ? "down" : (p.type == Type::Move ? "move" : "up");
    char numbers[96];
    // Nine significant digits give every float back exactly.
    std::snprintf(numbers, sizeof numbers, " %.9g %.9g %d\n", static_cast<double>(p.x),
                  static_cast<double>(p.y), p.button);
    return line + numbers;
}

// Compares frame and kind, then only the payload that belongs to the kind, so leftover values in
// the other fields don't matter. Floats are compared exactly, which works because Line prints
// enough digits to restore them.
bool Same(const InputScript::Entry& a, const InputScript::Entry& b) {
    return a.frame == b.frame && a.kind == b.kind &&
           (a.kind != InputScript::Entry::Kind::Key || a.key == b.key) &&
           (a.kind != InputScript::Entry::Kind::Wheel ||
            (a.wheel.x == b.wheel.x && a.wheel.y == b.wheel.y && a.wheel.dx == b.wheel.dx &&
             a.wheel.dy == b.wheel.dy)) &&
           (a.kind != InputScript::Entry::Kind::Pointer ||
            (a.pointer.type == b.pointer.type && a.pointer.x == b.pointer.x &&
             a.pointer.y == b.pointer.y && a.pointer.button == b.pointer.button));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    InputScript script;
    try {
        script = InputScript::Parse(text, "fuzz.txt");
    } catch (const engine::InputScriptError& error) {
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        if (std::string_view(error.what()).rfind("[Input] fuzz.txt:", 0) != 0) {
            Broken("an input error that does not name the source and line");
        }
        return 0;
    }
    // Starting at 1 lets one comparison catch both a first event before frame 1 and a step
    // backwards: frames 1, 4, 4 pass, while 4, 2 stops at the 2.
    int previous = 1;
    std::string written;
    for (const auto& entry : script.entries()) {
        if (entry.frame < previous) {
            Broken("events out of frame order, or before the first frame");
        }
        previous = entry.frame;
        // The casts matter because the character tests are undefined for negative char values.
        if (entry.kind == InputScript::Entry::Kind::Key &&
            !std::islower(static_cast<unsigned char>(entry.key)) &&
            !std::isdigit(static_cast<unsigned char>(entry.key))) {
            Broken("a key no keyboard could press");
        }
        // Finite values are also needed for the comparison further down, as NaN never equals
        // itself.
        if (entry.kind == InputScript::Entry::Kind::Pointer &&
            (!std::isfinite(entry.pointer.x) || !std::isfinite(entry.pointer.y) ||
             entry.pointer.button < 0 || entry.pointer.button > 2)) {
            Broken("a pointer event no platform could deliver");
        }
        if (entry.kind == InputScript::Entry::Kind::Wheel &&
            (!std::isfinite(entry.wheel.x) || !std::isfinite(entry.wheel.y) ||
             !std::isfinite(entry.wheel.dx) || !std::isfinite(entry.wheel.dy))) {
            Broken("a wheel turn no platform could deliver");
        }
        written += Line(entry);
    }
    // After the loop previous holds the last event's frame, but with no events it is still 1,
    // hence the separate expected value of 0.
    if (script.lastFrame() != (script.entries().empty() ? 0 : previous)) {
        Broken("the last frame is not the last event's");
    }
    // The emptiness test comes first because a script without events has no last event to look up.
    if (!script.entries().empty() &&
        script.EntriesFor(script.lastFrame()).back().frame != script.lastFrame()) {
        Broken("the last frame's events are not found by their frame");
    }
    InputScript again;
    try {
        // The different source name shows in the printed error that the rewritten text failed, not
        // the fuzzer's input.
        again = InputScript::Parse(written, "written.txt");
    } catch (const engine::InputScriptError& error) {
        std::fputs(error.what(), stderr);
        Broken("\na script written back does not read");
    }
    // Equal sizes must be settled before the loop, which indexes both lists with one counter.
    if (again.entries().size() != script.entries().size()) {
        Broken("a script written back reads to another number of events");
    }
    for (std::size_t i = 0; i < again.entries().size(); ++i) {
        if (!Same(again.entries()[i], script.entries()[i])) {
            Broken("a script written back reads to other events");
        }
    }
    return 0;
}
