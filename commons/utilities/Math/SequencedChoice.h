// Picks 0, 1, ..., totalCount - 1 in turn and starts over.
#pragma once

#include <cstdint>

namespace korvel::Commons::Utility::Math {

class SequencedChoice {
public:
    explicit SequencedChoice(std::uint32_t totalCount) : totalCount_(totalCount) {}

    std::uint32_t Next() {
        const std::uint32_t current = index_;
        // With no choices it just counts up rather than dividing by zero.
        index_ = totalCount_ == 0 ? index_ + 1 : (index_ + 1) % totalCount_;
        return current;
    }

private:
    std::uint32_t totalCount_;
    std::uint32_t index_ = 0;
};

}  // namespace korvel::Commons::Utility::Math
