// One reward chip of the race panel: an icon and an amount.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class RewardContainer final : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> amountText;
    // Optional: a text in the icon face that shows the icon sprite's glyph over the image.
    engine::Handle<engine::Text> iconText;

    void Setup(const engine::SpriteRef& icon, const std::string& text) {
        if (auto* i = image.Get())
            i->SetSprite(icon);
        if (auto* g = iconText.Get())
            g->SetText(icon ? icon->glyph : std::string());
        if (auto* t = amountText.Get()) {
            t->SetText(text);
            t->gameObject().SetActive(!text.empty());
        }
    }
    void Toggle(bool active) { gameObject().SetActive(active); }
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
