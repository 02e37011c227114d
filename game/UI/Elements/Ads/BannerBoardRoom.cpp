// Fitting the level's camera above a lifted bottom band.
#include "game/UI/Elements/Ads/BannerBoardRoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/CoreGameplay/Systems/RestingView.h"
#include "game/UI/Elements/Ads/BannerClearance.h"
#include "game/UI/Elements/LevelHud/PhaseTextUI.h"
#include "game/UI/Screens/LevelScreen.h"

namespace korvel::Plovets::UI::Elements::Ads {

BannerClearance* BannerBoardRoom::Clearance() {
    // Looked up once: the share is read every frame of a level.
    if (clearance_.Get() == nullptr)
        clearance_ = gameObject().GetComponent<BannerClearance>();
    return clearance_.Get();
}

float BannerBoardRoom::CanvasHeight() {
    // The band moves in the root canvas's units, which span the screen's height.
    if (canvas_.Get() == nullptr) {
        if (auto* canvas = gameObject().GetComponentInParent<engine::Canvas>())
            canvas_ = &canvas->rootCanvas();
    }
    const engine::Canvas* root = canvas_.Get();
    return root != nullptr ? root->rectTransform().rect().height : 0.0f;
}

float BannerBoardRoom::RaisedShare() {
    const auto* clearance = Clearance();
    const float height = CanvasHeight();
    if (clearance == nullptr || !(height > 0.0f))
        return 0.0f;
    return std::clamp((clearance->Lift() - clearance->restingY) / height, 0.0f, 0.5f);
}

float BannerBoardRoom::RestingTopShareFromTop() {
    const auto* clearance = Clearance();
    const float height = CanvasHeight();
    if (clearance == nullptr || !(height > 0.0f))
        return 1.0f;
    // The band stands on its bottom edge (its pivot), its resting height above the screen's.
    const float top = clearance->restingY + engine::UiFactory::RectOf(gameObject()).rect().height;
    return std::clamp(1.0f - top / height, 0.0f, 1.0f);
}

float BannerBoardRoom::KeptShareFromTop() {
    const auto* screen = engine::Object::FindObjectOfType<Screens::LevelScreen>(false);
    const float height = static_cast<float>(engine::Screen::height());
    if (screen == nullptr || !(height > 0.0f))
        return 0.0f;
    // The top bar ends with the time area on timed levels, with the stage line otherwise.
    float bottom = height;
    const auto lower = [&bottom](const engine::GameObject* part) {
        const auto* rect = part != nullptr ? engine::RectTransform::Of(&part->transform()) : nullptr;
        if (rect != nullptr && part->activeInHierarchy())
            bottom = std::min(bottom, rect->WorldRect().yMin());  // screen pixels, y up
    };
    lower(screen->timedLevelsControllerSettings.timeAreaRoot.Get());
    if (const auto* stage = screen->phaseText.Get()) {
        if (const auto* line = stage->phaseNameText.Get())
            lower(&line->gameObject());
    }
    return std::clamp(1.0f - bottom / height, 0.0f, 0.9f);
}

void BannerBoardRoom::LateUpdate() {
    const float share = RaisedShare();
    if (share == fittedShare_)
        return;
    if (share == 0.0f) {
        GiveViewBack();
        return;
    }
    if (camera_.Get() == nullptr) {
        engine::Camera* camera = engine::Camera::main();
        if (camera == nullptr || !camera->orthographic())
            return;
        camera_ = camera;
        restingSize_ = camera->orthographicSize();
        restingPosition_ = camera->transform().position();
        auto* resting = camera->GetComponent<CoreGameplay::Systems::RestingView>();
        if (resting == nullptr)
            resting = &camera->gameObject().AddComponent<CoreGameplay::Systems::RestingView>();
        resting->orthographicSize = restingSize_;
        resting->position = restingPosition_;
        resting->SetEnabled(true);
    }
    engine::Camera& camera = *camera_.Get();
    // What lay between the kept line and the band's resting top now fits between that line
    // and the band's raised top: the view grows by that much, and moves so that the kept
    // line stays put.
    const float kept = KeptShareFromTop();
    const float room = RestingTopShareFromTop() - kept;
    if (!(room > share))
        return;
    const float shrink = std::min(share / room, 0.5f);
    const float size = restingSize_ / (1.0f - shrink);
    const float keptY = restingPosition_.y + restingSize_ - 2.0f * kept * restingSize_;
    engine::Vector3 position = restingPosition_;
    position.y = keptY - size + 2.0f * kept * size;
    camera.SetOrthographicSize(size);
    camera.transform().SetPosition(position);
    fittedShare_ = share;
}

void BannerBoardRoom::OnDisable() {
    GiveViewBack();
}

void BannerBoardRoom::GiveViewBack() {
    if (engine::Camera* camera = camera_.Get()) {
        camera->SetOrthographicSize(restingSize_);
        camera->transform().SetPosition(restingPosition_);
        if (auto* resting = camera->GetComponent<CoreGameplay::Systems::RestingView>())
            resting->SetEnabled(false);
    }
    camera_ = nullptr;
    fittedShare_ = 0.0f;
}

}  // namespace korvel::Plovets::UI::Elements::Ads
