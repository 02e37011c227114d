// Finding the shared strings of a stream that was read.
#include "engine/serialization/NrbfSharedStrings.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/serialization/NrbfDocument.h"

namespace engine {

NrbfSharedStrings NrbfSharedStrings::Of(const NrbfDocument& document) {
    using Slot = NrbfDocument::Slot;
    // A reference to a string reads as a copy of the string's own slot, so two
    // values of one string record point at the same bytes of the stream.
    std::vector<Slot> strings;
    std::vector<bool> seen;
    std::vector<Slot> open;
    auto visit = [&](const Slot& slot) {
        if (slot.kind == Slot::Kind::String) {
            strings.push_back(slot);
        } else if (slot.kind == Slot::Kind::Node) {
            if (slot.a >= seen.size())
                seen.resize(static_cast<std::size_t>(slot.a) + 1, false);
            if (!seen[slot.a]) {
                seen[slot.a] = true;
                open.push_back(slot);
            }
        }
    };
    visit(document.Root());
    while (!open.empty()) {
        const Slot node = open.back();
        open.pop_back();
        for (const Slot& value : document.Values(document.NodeOf(node)))
            visit(value);
    }
    NrbfSharedStrings shared;
    std::sort(strings.begin(), strings.end(),
              [](const Slot& a, const Slot& b) { return a.a < b.a; });
    for (std::size_t i = 1; i < strings.size(); ++i) {
        if (strings[i].a == strings[i - 1].a)
            shared.Add(document.Text(strings[i]));
    }
    return shared;
}

}  // namespace engine
