// Re-styles an item by shape: option i puts its j-th mesh into the j-th mesh
// filter.
#pragma once

#include <memory>
#include <vector>

#include "commons/metagame/blueprint/CustomizationOptionHandlerBase.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Keeps the mesh options and the mesh filters they go to, both set before ApplyOption is called.
// Clone copies the shared pointers, so a copy starts with the same data and receivers but can be
// given its own.
class MeshChanger final : public CustomizationOptionHandlerBase {
public:
    [[nodiscard]] std::unique_ptr<CustomizationOptionHandlerBase> Clone() const override {
        return std::make_unique<MeshChanger>(*this);
    }
    void SetOptionData(const Options& options) override {
        data.assign(options.begin(), options.end());
    }
    void SetReceivers(std::shared_ptr<const ICustomizationReceiverData> receiverData) override {
        // Receivers of another kind become null here, which makes ApplyOption leave the meshes
        // alone.
        receivers = std::dynamic_pointer_cast<const IMeshReceiverData>(receiverData);
    }
    void ApplyOption(int optionIndex) override;

private:
    std::vector<std::shared_ptr<const IMeshChangerData>> data;
    std::shared_ptr<const IMeshReceiverData> receivers;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
