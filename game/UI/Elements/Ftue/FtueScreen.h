// The always-open tutorial screen "FtueScreen": the selective overlay that
// darkens (and blocks) everything but the targets lifted over it, the
// cinematic overlay, the hand animations standing on targets, the booster
// indicators and the block tracker, which runs while a level is loaded.
#pragma once

#include <array>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/UI/Elements/Ftue/AnimationData.h"
#include "game/UI/Elements/Ftue/BlockTracker.h"
#include "game/UI/Elements/Ftue/FtueScreenProperties.h"

namespace korvel::Plovets::UI::Elements::Ftue {

class FtueScreen final : public korvel::Commons::Sorbel::UiPanel<FtueScreenProperties> {
public:
    using AnimationType = Gameflow::FtueFlow::Domain::FtueAnimationTypes;
    // Seconds of one pass of a hand's motion.
    float handPeriod = 1.6f;

    // Authored.
    std::vector<AnimationData> animations;
    std::vector<IndicatorData> indications;
    engine::Handle<BlockTracker> blockTracker;
    engine::Handle<engine::GameObject> selectiveOverlay;
    engine::Handle<engine::GameObject> cinematicOverlay;
    engine::Handle<engine::Transform> selectiveOverlayRoot;

    korvel::Commons::Sorbel::UiResult<korvel::Commons::Sorbel::UiError> Initialize(
        korvel::Commons::Sorbel::IUiWindowManager& manager) override;

    // False (nothing shown) when the type has no animation or its targets are missing.
    [[nodiscard]] bool PlayFtueAnimation(AnimationType type);
    void StopAnimation(AnimationType type);
    [[nodiscard]] bool IsPlaying(AnimationType type) const;
    // False when no indicator has the id.
    [[nodiscard]] bool DisplayFtueIndicator(const std::string& typeId);
    [[nodiscard]] bool HideFtueIndicator(const std::string& typeId);
    [[nodiscard]] bool HasAnimation(AnimationType type) const {
        return animationBuffer.count(type) != 0;
    }
    [[nodiscard]] bool HasIndicator(const std::string& typeId) const {
        return indicationsBuffer.count(typeId) != 0;
    }
    // The target ids the animation of `type` stands on (a group id when it pairs with a group).
    [[nodiscard]] std::vector<std::string> TargetIdsOf(AnimationType type) const;
    // The world corners of the screen parts the playing hands point at (their targets that are
    // UI parts), for what must stay in view.
    [[nodiscard]] std::vector<std::array<engine::Vector3, 4>> PointedTargets() const;
    void ShowSelectiveOverlay(bool shown);
    void ShowCinematicOverlay(bool shown);
    void OnGameFlowStateChanged(Gameflow::GameFlowState state);
    // One step of the playing hands; Update runs it every frame.
    void Animate(float deltaTime);

protected:
    void OnOpened() override;
    void OnClosed() override;
    void Update() override { Animate(engine::Time::unscaledDeltaTime()); }

private:
    // A hand placed on its target(s), followed as they move.
    struct Placement {
        const AnimationObject* object = nullptr;
        engine::Handle<FtueTarget> from;
        engine::Handle<FtueTarget> to;
    };
    void Position(const Placement& placement, float phase) const;
    void Hide(AnimationType type);

    std::map<AnimationType, AnimationData*> animationBuffer;
    std::map<std::string, IndicatorData*> indicationsBuffer;
    std::map<AnimationType, std::vector<Placement>> playingAnimations;
    float clock_ = 0.0f;
    engine::Subscription flowState_;
    bool subscribed_ = false;
};

}  // namespace korvel::Plovets::UI::Elements::Ftue
