// Changes an item's look to one of its options. Authored once and copied
// for each item, which gives its copy the item's options (in the item's
// option order) and the places they go.
#pragma once

#include <memory>
#include <vector>

#include "commons/metagame/blueprint/CustomizationData.h"
#include "commons/metagame/blueprint/CustomizationOptionData.h"

namespace korvel::Commons::MetaGame::Blueprint {

class CustomizationOptionHandlerBase {
public:
    using Options = std::vector<std::shared_ptr<const CustomizationOptionData>>;

    virtual ~CustomizationOptionHandlerBase() = default;
    // The private copy an item works with.
    [[nodiscard]] virtual std::unique_ptr<CustomizationOptionHandlerBase> Clone() const = 0;
    virtual void SetOptionData(const Options& options) = 0;
    virtual void SetReceivers(std::shared_ptr<const ICustomizationReceiverData> receivers) = 0;
    // `optionIndex` counts in the item's option order.
    virtual void ApplyOption(int optionIndex) = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
