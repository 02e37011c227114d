// How often each word has been the answer of a phase so far.
#include "tools/levelgen/WordUsage.h"

namespace plovets::tools {

void WordUsage::Record(const std::vector<std::string>& phaseWords) {
    for (const auto& word : phaseWords) {
        ++uses_[word];
    }
}

int WordUsage::Uses(const std::string& word) const {
    const auto found = uses_.find(word);
    return found == uses_.end() ? 0 : found->second;
}

std::set<std::string> WordUsage::UsedAtLeast(int times, const std::set<std::string>& also) const {
    std::set<std::string> words = also;
    for (const auto& [word, count] : uses_) {
        if (count >= times) {
            words.insert(word);
        }
    }
    return words;
}

}  // namespace plovets::tools
