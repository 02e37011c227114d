// The banner of a save that cannot be written.
#include "commons/Persistence/SaveFailureNotice.h"

#include <algorithm>

#include "commons/Persistence/Persistence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace korvel::Commons {

std::string SaveFailureNotice::Text(const std::string& reason) {
    return "<b>Progress is not being saved</b>\n" + reason;
}

void SaveFailureNotice::LateUpdate() {
    if (shown_)
        return;
    Persistence* store = store_ != nullptr ? store_ : Persistence::ExistingInstance();
    if (store != nullptr && !store->SaveFailure().empty())
        Show(store->SaveFailure());
}

void SaveFailureNotice::Show(const std::string& reason) {
    shown_ = true;
    // Above every other canvas, and not a raycast target, so play goes on under it.
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas(
        "SaveFailureCanvas", engine::Vector2(720, 1280), 0.0f, 1000, &transform());
    engine::Image& band =
        engine::UiFactory::CreateImage("Band", canvas.transform(), engine::Vector2(0, 150),
                                       engine::Color::FromBytes(178, 34, 34, 235));
    band.SetRaycastTarget(false);
    engine::RectTransform& bandRect = engine::UiFactory::RectOf(band.gameObject());
    // Hung from a line that share of the screen's height below its top.
    const float top = 1.0f - std::clamp(topClearance_, 0.0f, 0.5f);
    bandRect.SetAnchors(engine::Vector2(0, top), engine::Vector2(1, top));
    bandRect.SetPivot(engine::Vector2(0.5f, 1));
    bandRect.SetAnchoredPosition(engine::Vector2::zero());
    bandRect.SetSizeDelta(engine::Vector2(0, 150));

    engine::Text& label = engine::UiFactory::CreateText(
        "Message", band.transform(), Text(reason), 22, engine::Color::white());
    label.SetRaycastTarget(false);
    engine::RectTransform& labelRect = engine::UiFactory::RectOf(label.gameObject());
    labelRect.Stretch(engine::Vector2(24, 12), engine::Vector2(24, 12));
}

}  // namespace korvel::Commons
