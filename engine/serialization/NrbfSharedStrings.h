// The texts a save stream writes once and refers back to. The .NET formatter
// writes a string object the first time it meets it and a reference to it each
// later time; a save it wrote whose records share a string (an item id that is
// also the chosen variant, say) holds the text once. The game's records hold
// their strings by value, so what was shared is learnt from the stream that was
// read, and the writer writes those texts once again: the file comes back as
// the formatter wrote it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

class NrbfDocument;

class NrbfSharedStrings {
public:
    // The texts of the document's strings that more than one value refers to.
    [[nodiscard]] static NrbfSharedStrings Of(const NrbfDocument& document);

    void Add(std::string_view text) { texts_.emplace(text); }
    // One identity per shared text, the same for every call while the set
    // lives; null for a text that is not shared.
    [[nodiscard]] const void* Find(std::string_view text) const {
        const auto found = texts_.find(text);
        return found == texts_.end() ? nullptr : &*found;
    }
    [[nodiscard]] bool empty() const { return texts_.empty(); }
    [[nodiscard]] std::size_t size() const { return texts_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> texts_;
};

}  // namespace engine
