// A pool of option buttons for the plugin's own option picker: a button
// taken from it is shown, one given back is hidden and parked under the
// pool's storage root for the next picker.
#pragma once

#include <deque>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/Metagame/Blueprint/PickerOptionController.h"

namespace korvel::Plovets::Metagame::Blueprint {

class DecoPickerPooler {
public:
    // Makes a button under the given parent.
    using Template = std::function<PickerOptionController&(engine::Transform& parent)>;

    // Makes minAmount buttons at once.
    DecoPickerPooler(Template optionTemplate, int minAmount, engine::Transform& storageRoot);

    // A pooled button, made first when the pool is empty.
    PickerOptionController& Next();
    void Recycle(PickerOptionController& option);
    [[nodiscard]] std::size_t Pooled() const { return pool.size(); }

private:
    void Create();

    Template optionTemplate;
    engine::Handle<engine::Transform> storageRoot;
    std::deque<engine::Handle<PickerOptionController>> pool;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
