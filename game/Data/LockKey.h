// A key of a phase: forming its word unlocks every cell of its colour.
#pragma once

#include <string>

#include "engine/serialization/Fields.h"
#include "game/Data/LockType.h"

namespace korvel::Plovets::Data {

struct LockKey {
    std::string word;
    LockType type = LockType::None;

    template <class V>
    void Fields(V& v) {
        v(engine::Required("word"), word);
        v(engine::Required("type"), type);
    }

    friend bool operator==(const LockKey&, const LockKey&) = default;
};

}  // namespace korvel::Plovets::Data
