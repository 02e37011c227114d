// Re-styles an item by material: option i puts its j-th material into the
// j-th renderer slot. A renderer used by several slots gets all its new
// materials in one change of its list.
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "commons/metagame/blueprint/CustomizationOptionHandlerBase.h"

namespace korvel::Commons::MetaGame::Blueprint {

class MaterialChanger final : public CustomizationOptionHandlerBase {
public:
    [[nodiscard]] std::unique_ptr<CustomizationOptionHandlerBase> Clone() const override {
        return std::make_unique<MaterialChanger>(*this);
    }
    void SetOptionData(const Options& options) override;
    // Receivers of another kind only log an error; nothing is prepared.
    void SetReceivers(std::shared_ptr<const ICustomizationReceiverData> receiverData) override;
    void ApplyOption(int optionIndex) override;

private:
    using Queue = std::deque<std::pair<int, std::shared_ptr<const engine::Material>>>;

    std::vector<std::shared_ptr<const IMaterialChangerData>> data;
    std::shared_ptr<const IMaterialReceiverData> receivers;
    std::unordered_map<const engine::MeshRenderer*, Queue> rendererMaterialApplicationQueue;
    std::vector<std::pair<engine::Handle<engine::MeshRenderer>, const engine::MeshRenderer*>>
        rendererRegistry;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
