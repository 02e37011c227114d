// One section of the shop (no-ads, bundles, coin packs, hammer packs, skip-it packs): a title
// and its tiles in rows. It holds the offers of its types, shows a tile only while its offer
// can be bought, and hides itself when none can. The coin and bundle sections keep their
// tiles' particle effects inside the scroll view.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/Elements/Shop/IAPProductParticleDisplayer.h"
#include "game/UI/Elements/Shop/ShopOfferDisplayElement.h"

namespace korvel::Plovets::UI::Elements::Shop {

class ShopOfferSection final : public engine::Component {
public:
    // The offer types this section sells.
    std::vector<std::string> offerTypes;
    engine::Handle<engine::Transform> tileParent;
    // Makes one tile for an offer under the given parent (the authored tile template).
    std::function<ShopOfferDisplayElement&(engine::Transform&, const ShopOfferDisplayElement::Offer&)>
        tileTemplate;
    float headerHeight = 0.0f;
    engine::Vector2 tileSize;
    float tileGap = 0.0f;
    int columns = 3;

    [[nodiscard]] bool Sells(const std::string& offerType) const;
    // Makes the section's tiles for those of offers it sells, once.
    void Initialize(const std::vector<ShopOfferDisplayElement::Offer>& offers,
                    ShopOfferDisplayElement::PurchaseAttempted purchaseAttempted,
                    ShopOfferDisplayElement::IapPrice getIapPrice);
    // Gives each tile's particle displayer the scroll view it must stay inside.
    void SetupParticleDisplayers(engine::ScrollRect& scrollRect, engine::RectTransform& viewPort);
    void OnOpened() { RefreshOffers(); }
    void RefreshOffers();
    void ShowPanel() { gameObject().SetActive(true); }
    void HidePanel() { gameObject().SetActive(false); }
    // The tiles' refresh, for the no-ads tile once the store's prices are known.
    void UpdateContainers();
    // The section's height with its shown tiles laid out.
    [[nodiscard]] float Layout();
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    [[nodiscard]] const std::vector<engine::Handle<ShopOfferDisplayElement>>& Tiles() const {
        return tiles_;
    }

private:
    std::vector<engine::Handle<ShopOfferDisplayElement>> tiles_;
    bool isInitialized_ = false;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
