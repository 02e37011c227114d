// Filling a shop section with tiles and laying them out in rows.
#include "game/UI/Elements/Shop/ShopOfferSection.h"

#include <algorithm>

#include "engine/ui/UiFactory.h"

namespace korvel::Plovets::UI::Elements::Shop {

// Turns the shop's offer list into one section's tiles and keeps their visibility and positions
// current. Initialize makes the tiles, and the other methods walk the handles it stored, so they
// have nothing to work on before it runs. RefreshOffers decides which tiles are active and Layout
// places just the active ones, so a refresh has to come before the layout that should show it.
bool ShopOfferSection::Sells(const std::string& offerType) const {
    return std::find(offerTypes.begin(), offerTypes.end(), offerType) != offerTypes.end();
}

void ShopOfferSection::Initialize(const std::vector<ShopOfferDisplayElement::Offer>& offers,
                                  ShopOfferDisplayElement::PurchaseAttempted purchaseAttempted,
                                  ShopOfferDisplayElement::IapPrice getIapPrice) {
    if (isInitialized_)
        return;
    // Set before the tiles are made, so a later call changes nothing, even with another offer
    // list.
    isInitialized_ = true;
    auto* parent = tileParent ? tileParent.Get() : &transform();
    for (const auto& offer : offers) {
        if (!offer || !Sells(offer->OfferType()) || !tileTemplate)
            continue;
        ShopOfferDisplayElement& tile = tileTemplate(*parent, offer);
        tile.offer = offer;
        tile.Setup([this](ShopOfferDisplayElement&, bool) { (void)Layout(); }, purchaseAttempted,
                   getIapPrice, 0);
        tiles_.push_back(&tile);
    }
}

void ShopOfferSection::SetupParticleDisplayers(engine::ScrollRect& scrollRect,
                                               engine::RectTransform& viewPort) {
    for (auto& handle : tiles_) {
        if (auto* tile = handle.Get()) {
            if (auto* particles = tile->gameObject().GetComponent<IAPProductParticleDisplayer>())
                particles->Initialize(scrollRect, viewPort);
        }
    }
}

void ShopOfferSection::RefreshOffers() {
    bool any = false;
    for (auto& handle : tiles_) {
        auto* tile = handle.Get();
        if (tile == nullptr)
            continue;
        const bool shown = tile->offer && tile->offer->CanBePurchased();
        tile->gameObject().SetActive(shown);
        if (shown)
            tile->UpdateContainer();
        any = any || shown;
    }
    // A section without tiles ends up hidden as well, and the panel's layout then gives it no
    // space.
    gameObject().SetActive(any);
}

void ShopOfferSection::UpdateContainers() {
    for (auto& handle : tiles_) {
        if (auto* tile = handle.Get())
            tile->UpdateContainer();
    }
}

float ShopOfferSection::Layout() {
    // Keeps the divisor at 1 or more when columns is zero or negative.
    const int perRow = std::max(1, columns);
    int shown = 0;
    for (auto& handle : tiles_) {
        auto* tile = handle.Get();
        if (tile != nullptr && tile->gameObject().activeSelf())
            ++shown;
    }
    // Rounds up: 7 shown tiles at 3 per row give (7 + 2) / 3 = 3 rows, and no shown tiles give 0.
    const int rowCount = (shown + perRow - 1) / perRow;
    // Each row is centred on the tiles it really holds, the last one too.
    int index = 0;
    for (auto& handle : tiles_) {
        auto* tile = handle.Get();
        if (tile == nullptr || !tile->gameObject().activeSelf())
            continue;
        const int row = index / perRow;
        const int column = index % perRow;
        // With 5 shown and 3 per row, row 1 holds min(3, 5 - 3) = 2 tiles.
        const int inRow = std::min(perRow, shown - row * perRow);
        // With tiles 100 wide and a gap of 10, a row of three sits at -110, 0 and 110, and a row
        // of two at -55 and 55.
        const float x = (static_cast<float>(column) - (static_cast<float>(inRow) - 1.0f) * 0.5f) *
                        (tileSize.x + tileGap);
        const float y = -(headerHeight + static_cast<float>(row) * (tileSize.y + tileGap));
        auto& rect = engine::UiFactory::RectOf(tile->gameObject());
        rect.SetAnchors(engine::Vector2(0.5f, 1.0f), engine::Vector2(0.5f, 1.0f));
        rect.SetPivot(engine::Vector2(0.5f, 1.0f));
        rect.SetSizeDelta(tileSize);
        rect.SetAnchoredPosition(engine::Vector2(x, y));
        ++index;
    }
    // The gap is counted after the last row too; with no shown tiles only the header's height is
    // left.
    return headerHeight + static_cast<float>(rowCount) * (tileSize.y + tileGap);
}

}  // namespace korvel::Plovets::UI::Elements::Shop
