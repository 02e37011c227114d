// Shows a shop tile's particle effect only while the tile's image lies wholly inside the
// visible part of its scroll view, so that particles never hang over the view's edges. Until
// the view first scrolls the effect keeps the visibility it was made with.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace korvel::Plovets::UI::Elements::Shop {

class IAPProductParticleDisplayer final : public engine::Component {
public:
    engine::Handle<engine::GameObject> particle;
    engine::Handle<engine::RectTransform> imageRect;
    // How far (world units) the image's bottom may sit below the viewport's and still count.
    float bottomOffset = 0.0f;

    void Initialize(engine::ScrollRect& scrollView, engine::RectTransform& viewPort) {
        viewPort_ = &viewPort;
        engine::Handle<IAPProductParticleDisplayer> self = this;
        scrolled_ = scrollView.onValueChanged.SubscribeScoped([self](engine::Vector2 position) {
            if (auto* displayer = self.Get())
                displayer->OnScrollViewChanged(position);
        });
    }

    void OnScrollViewChanged(engine::Vector2) {
        if (auto* shown = particle.Get())
            shown->SetActive(IsVisibleInScrollView());
    }

    [[nodiscard]] bool IsVisibleInScrollView() const {
        auto* view = viewPort_.Get();
        auto* image = imageRect.Get();
        if (view == nullptr || image == nullptr)
            return false;
        const auto viewCorners = view->GetWorldCorners();
        const auto imageCorners = image->GetWorldCorners();
        return imageCorners[0].y + bottomOffset >= viewCorners[0].y &&
               imageCorners[1].y <= viewCorners[1].y;
    }

private:
    engine::Handle<engine::RectTransform> viewPort_;
    engine::Subscription scrolled_;
};

}  // namespace korvel::Plovets::UI::Elements::Shop
