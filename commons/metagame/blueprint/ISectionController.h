// A section of the bookstore scene as the plugin drives it.
#pragma once

#include <string>
#include <vector>

#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/metagame/blueprint/IItemCacher.h"
#include "commons/metagame/blueprint/IItemSlotController.h"
#include "commons/metagame/blueprint/SectionStates.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Gives the plugin one handle on a section: its ui and item cache go in through SetUp, and its
// slots, id and focus position are read back. Slots returns a new vector of plain pointers, so
// changing that vector leaves the section's own list alone and passes on no ownership.
class ISectionController {
public:
    virtual ~ISectionController() = default;
    [[nodiscard]] virtual std::vector<IItemSlotController*> Slots() const = 0;
    [[nodiscard]] virtual std::string ID() const = 0;
    [[nodiscard]] virtual engine::Vector3 CameraFocusPosition() const = 0;
    virtual void SetUp(IBlueprintUiController* ui, IItemCacher* itemCacher) = 0;
    virtual void SetStateTo(SectionStates sectionState, bool isSilent) = 0;
    virtual void Initialize() = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
