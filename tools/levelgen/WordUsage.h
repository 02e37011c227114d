// How often each word has been the answer of a phase so far, so later levels can prefer
// words the player has not met and never lean on one word too often.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace plovets::tools {

class WordUsage {
public:
    void Record(const std::vector<std::string>& phaseWords);
    [[nodiscard]] int Uses(const std::string& word) const;
    // The words used `times` times or more, joined with `also`.
    [[nodiscard]] std::set<std::string> UsedAtLeast(int times,
                                                    const std::set<std::string>& also) const;

private:
    std::map<std::string, int> uses_;
};

}  // namespace plovets::tools
