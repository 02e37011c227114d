// The tutorial screen's animations, indicators and overlays.
#include "game/UI/Elements/Ftue/FtueScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"

namespace korvel::Plovets::UI::Elements::Ftue {

namespace Sorbel = korvel::Commons::Sorbel;

// Looks up authored animations and indicators through maps built here, and moves the hands that
// are playing. PlayFtueAnimation resolves target ids through the property's registry into
// placements, Animate repositions those each frame from one shared clock, and Hide or OnClosed
// switches the hands off and forgets them. Indicators and overlays are simply switched on and off
// and have no part in that clock. Initialize must run before anything is played or displayed,
// since the lookups find nothing until the maps are filled.
Sorbel::UiResult<Sorbel::UiError> FtueScreen::Initialize(Sorbel::IUiWindowManager& manager) {
    for (AnimationData& data : animations) {
        // The maps point into the authored vectors, and placements later point at the objects
        // inside them, so neither vector may grow or be replaced after this. When two entries
        // share a key, emplace keeps the first.
        animationBuffer.emplace(data.type, &data);
    }
    for (IndicatorData& data : indications) {
        indicationsBuffer.emplace(data.typeId, &data);
    }
    return UiPanel::Initialize(manager);
}

void FtueScreen::OnOpened() {
    // The flag keeps reopening the screen from subscribing again. OnClosed leaves the subscription
    // in place, so the tracker goes on following the game flow while the screen is closed.
    if (property && property->flowStateChanged != nullptr && !subscribed_) {
        subscribed_ = true;
        flowState_ = property->flowStateChanged->SubscribeScoped(
            [this](Gameflow::GameFlowState state) { OnGameFlowStateChanged(state); });
    }
    if (auto* tracker = blockTracker.Get(); tracker != nullptr && property) {
        tracker->SetPieceSource(property->pieces);
    }
    UiPanel::OnOpened();
}

// The hands are switched off before the map is cleared, because the placements are the only record
// of which ones are showing. Indicators and overlays keep their state.
void FtueScreen::OnClosed() {
    for (auto& [type, placements] : playingAnimations) {
        for (const Placement& placement : placements) {
            if (auto* object = placement.object->animationObject.Get()) {
                object->SetActive(false);
            }
        }
    }
    playingAnimations.clear();
    UiPanel::OnClosed();
}

void FtueScreen::OnGameFlowStateChanged(Gameflow::GameFlowState state) {
    auto* tracker = blockTracker.Get();
    if (tracker == nullptr) {
        return;
    }
    if (state == Gameflow::GameFlowState::CoreLoaded) {
        // Activate's first step leaves targets untouched if the source has no list yet, so targets
        // left from an earlier level are hidden first.
        tracker->Deactivate();
        tracker->Activate(windowManager != nullptr ? windowManager->Canvas() : nullptr);
    } else if (state == Gameflow::GameFlowState::LoadingMeta) {
        tracker->Deactivate();
    }
}

// The animation's own target or group id comes first, then the end of each drag in object order.
// An id used by several objects is repeated. An unknown type gives an empty list.
std::vector<std::string> FtueScreen::TargetIdsOf(AnimationType type) const {
    const auto it = animationBuffer.find(type);
    if (it == animationBuffer.end()) {
        return {};
    }
    std::vector<std::string> ids{it->second->targetObjectId};
    for (const AnimationObject& object : it->second->animationObjects) {
        if (!object.travelTargetId.empty()) {
            ids.push_back(object.travelTargetId);
        }
    }
    return ids;
}

// An animation that is already playing counts as success and is not restarted. All placements are
// gathered before anything is shown, so a false return leaves the screen as it was.
bool FtueScreen::PlayFtueAnimation(AnimationType type) {
    if (IsPlaying(type)) {
        return true;
    }
    const auto it = animationBuffer.find(type);
    if (it == animationBuffer.end() || !property || !property->targets) {
        return false;
    }
    const AnimationData& data = *it->second;
    const FtueTargetRegistry& registry = *property->targets;
    std::vector<Placement> placements;
    auto travelTo = [&](const AnimationObject& object) -> FtueTarget* {
        // A missing travel target does not stop the animation: the hand then stays on its first
        // target.
        return object.travelTargetId.empty() ? nullptr : registry.Find(object.travelTargetId);
    };
    if (data.isMulti) {
        const std::vector<FtueTarget*> group = registry.Group(data.targetObjectId);
        // Hands and group members are paired by index up to the shorter list: three targets and
        // two hands make two placements, and the third target gets no hand.
        const std::size_t pairs = std::min(group.size(), data.animationObjects.size());
        for (std::size_t i = 0; i < pairs; ++i) {
            placements.push_back({&data.animationObjects[i], group[i],
                                  travelTo(data.animationObjects[i])});
        }
    } else if (!data.animationObjects.empty()) {
        // Without a group only the first animation object is used.
        FtueTarget* target = registry.Find(data.targetObjectId);
        if (target != nullptr) {
            placements.push_back(
                {&data.animationObjects.front(), target, travelTo(data.animationObjects.front())});
        }
    }
    if (placements.empty()) {
        return false;
    }
    // The clock is shared, so starting one animation also sends the hands already playing back to
    // the start of their pass.
    clock_ = 0.0f;
    // Popups opened since the screen did (the tasks panel, say) would hide the hand.
    transform().SetAsLastSibling();
    for (const Placement& placement : placements) {
        // Placed before it is activated, so that the hand does not appear at its previous spot.
        Position(placement, 0.0f);
        if (auto* object = placement.object->animationObject.Get()) {
            object->SetActive(true);
        }
    }
    playingAnimations[type] = std::move(placements);
    return true;
}

// A hand with a travel target adds both of its ends, other hands add one. Targets inactive in the
// hierarchy, and those without a RectTransform, are left out.
std::vector<std::array<engine::Vector3, 4>> FtueScreen::PointedTargets() const {
    std::vector<std::array<engine::Vector3, 4>> pointed;
    for (const auto& [type, placements] : playingAnimations) {
        for (const Placement& placement : placements) {
            for (const auto* target : {placement.from.Get(), placement.to.Get()}) {
                if (target == nullptr || !target->gameObject().activeInHierarchy())
                    continue;
                if (const auto* rect = target->gameObject().GetComponent<engine::RectTransform>())
                    pointed.push_back(rect->GetWorldCorners());
            }
        }
    }
    return pointed;
}

void FtueScreen::Hide(AnimationType type) {
    const auto it = playingAnimations.find(type);
    if (it == playingAnimations.end()) {
        return;
    }
    for (const Placement& placement : it->second) {
        if (auto* object = placement.object->animationObject.Get()) {
            object->SetActive(false);
        }
    }
    playingAnimations.erase(it);
}

void FtueScreen::StopAnimation(AnimationType type) { Hide(type); }

bool FtueScreen::IsPlaying(AnimationType type) const { return playingAnimations.count(type) != 0; }

namespace {

// Where a hand points on a target: the middle of a UI rect, whatever its pivot (a button
// pinned by its bottom edge is pressed in its middle), else the object's own point.
engine::Vector3 PointOf(const FtueTarget& target) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&target.transform())) {
        const auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    return target.transform().position();
}

}  // namespace

// Phase runs from 0 to 1 over one pass. The targets' points are read again on each call, which is
// how a hand follows a moving target. If the first target or the hand's root is gone, the hand
// stays where it last stood.
void FtueScreen::Position(const Placement& placement, float phase) const {
    const FtueTarget* from = placement.from.Get();
    engine::Transform* root = placement.object->animationRoot.Get();
    if (from == nullptr || root == nullptr) {
        return;
    }
    const engine::Vector3 offset(placement.object->offset.x, placement.object->offset.y, 0.0f);
    engine::Vector3 at = PointOf(*from) + offset;
    float scale = 1.0f;
    if (placement.object->motion == HandMotion::Drag) {
        if (const FtueTarget* to = placement.to.Get()) {
            // Rest, travel with an ease in and out, rest at the end.
            const float travel = std::clamp((phase - 0.15f) / 0.6f, 0.0f, 1.0f);
            // Travel lasts from phase 0.15 to 0.75. At 0.3 travel is 0.25 and eased about 0.16, a
            // slow start; at 0.45 both are 0.5, halfway between the targets.
            const float eased = travel * travel * (3.0f - 2.0f * travel);
            at = at + (PointOf(*to) + offset - at) * eased;
        }
        // The hand shrinks to 0.88 during the first rest, like a finger pressing down, and keeps
        // that size until the pass starts over.
        scale = phase < 0.15f ? 1.0f - 0.12f * (phase / 0.15f) : 0.88f;
    } else {
        // Half a sine wave: full size at both ends of the pass and 0.85 in the middle, so repeated
        // taps join without a jump.
        scale = 1.0f - 0.15f * std::sin(phase * 3.14159265f);
    }
    root->SetPosition(at);
    root->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
}

void FtueScreen::Animate(float deltaTime) {
    if (playingAnimations.empty()) {
        return;
    }
    clock_ += deltaTime;
    // Wraps the clock into one pass: with a period of 1.6, a clock of 2.0 leaves 0.4 and gives
    // phase 0.25. The period must be above zero, or the phase is not a number.
    const float phase = std::fmod(clock_, handPeriod) / handPeriod;
    for (const auto& [type, placements] : playingAnimations) {
        for (const Placement& placement : placements) {
            Position(placement, phase);
        }
    }
}

// The result tells only whether the id is known. If the target is not found, the indicator is
// still shown, at the place it already had. It is positioned once here and does not follow its
// target later, and it uses the target's own position, not the middle of its rect as the hands do.
bool FtueScreen::DisplayFtueIndicator(const std::string& typeId) {
    const auto it = indicationsBuffer.find(typeId);
    if (it == indicationsBuffer.end()) {
        return false;
    }
    IndicatorData& data = *it->second;
    if (property && property->targets) {
        if (FtueTarget* target = property->targets->Find(data.targetObjectId)) {
            if (auto* root = data.target.animationRoot.Get()) {
                root->SetPosition(target->transform().position() +
                                  engine::Vector3(data.target.offset.x, data.target.offset.y, 0.0f));
            }
        }
    }
    if (auto* object = data.target.animationObject.Get()) {
        object->SetActive(true);
    }
    return true;
}

bool FtueScreen::HideFtueIndicator(const std::string& typeId) {
    const auto it = indicationsBuffer.find(typeId);
    if (it == indicationsBuffer.end()) {
        return false;
    }
    if (auto* object = it->second->target.animationObject.Get()) {
        object->SetActive(false);
    }
    return true;
}

void FtueScreen::ShowSelectiveOverlay(bool shown) {
    if (shown) {
        // Later siblings draw on top, so the screen moves in front of its siblings when the
        // overlay is shown. Hiding it does not restore the earlier order.
        transform().SetAsLastSibling();
    }
    if (auto* overlay = selectiveOverlay.Get()) {
        overlay->SetActive(shown);
    }
}

void FtueScreen::ShowCinematicOverlay(bool shown) {
    if (auto* overlay = cinematicOverlay.Get()) {
        overlay->SetActive(shown);
    }
}

}  // namespace korvel::Plovets::UI::Elements::Ftue
