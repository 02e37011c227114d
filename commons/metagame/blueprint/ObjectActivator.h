// Re-styles an item by shown parts: option i hides every target and shows
// its own objects.
#pragma once

#include <memory>
#include <vector>

#include "commons/metagame/blueprint/CustomizationOptionHandlerBase.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Keeps the options' object lists and the targets to hide, for ApplyOption to use. Clone shares
// both through the copied shared pointers until the setters replace them.
class ObjectActivator final : public CustomizationOptionHandlerBase {
public:
    [[nodiscard]] std::unique_ptr<CustomizationOptionHandlerBase> Clone() const override {
        return std::make_unique<ObjectActivator>(*this);
    }
    void SetOptionData(const Options& options) override {
        data.assign(options.begin(), options.end());
    }
    void SetReceivers(std::shared_ptr<const ICustomizationReceiverData> receiverData) override {
        // Null for receivers of another kind; ApplyOption then skips the hiding but still shows
        // the option's objects.
        receivers = std::dynamic_pointer_cast<const IActivationObjectTargetData>(receiverData);
    }
    void ApplyOption(int optionIndex) override;

private:
    std::shared_ptr<const IActivationObjectTargetData> receivers;
    std::vector<std::shared_ptr<const IObjectActivatorData>> data;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
