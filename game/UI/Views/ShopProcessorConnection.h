// Waits for the shop and its purchase processor to be up, for the shop's views: the processor
// is taken as soon as the shop is initialised, and `onProcessorInitialized` runs once when the
// processor is (at once when it already is).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/shopsystem/IShopSystem.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Views {

class ShopProcessorConnection {
public:
    using Processor = korvel::Commons::ShopSystem::IShopOfferProcessor;

    ShopProcessorConnection() = default;
    // Its subscriptions hold it by address.
    ShopProcessorConnection(const ShopProcessorConnection&) = delete;
    ShopProcessorConnection& operator=(const ShopProcessorConnection&) = delete;

    void Connect(std::shared_ptr<korvel::Commons::ShopSystem::IShopSystem> shop,
                 std::function<void()> onProcessorInitialized) {
        shop_ = std::move(shop);
        onProcessorInitialized_ = std::move(onProcessorInitialized);
        if (!shop_)
            return;
        if (shop_->IsInitialized()) {
            RegisterProcessor();
            return;
        }
        shopInitialized_ = shop_->OnSystemInitialized.SubscribeScoped([this](bool) {
            shopInitialized_ = {};
            RegisterProcessor();
        });
    }

    // Null until the shop is up.
    [[nodiscard]] Processor* Get() const { return processor_; }

    // The store's price of a product key as "USD 1.99"; empty without a processor.
    [[nodiscard]] std::string PriceText(const std::string& productKey) const;

private:
    void RegisterProcessor() {
        processor_ = &shop_->ShopOfferProcessor();
        if (processor_->IsInitialized()) {
            if (onProcessorInitialized_)
                onProcessorInitialized_();
            return;
        }
        processorInitialized_ = processor_->OnProcessorInitialized.SubscribeScoped([this] {
            processorInitialized_ = {};
            if (onProcessorInitialized_)
                onProcessorInitialized_();
        });
    }

    std::shared_ptr<korvel::Commons::ShopSystem::IShopSystem> shop_;
    Processor* processor_ = nullptr;
    std::function<void()> onProcessorInitialized_;
    engine::Subscription shopInitialized_;
    engine::Subscription processorInitialized_;
};

}  // namespace korvel::Plovets::UI::Views
