// Registering tutorial targets and lifting them over the overlay.
#include "game/UI/Elements/Ftue/FtueTargetHandler.h"

#include <algorithm>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace korvel::Plovets::UI::Elements::Ftue {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Keeps the registry of tutorial targets current from three events, and moves a target's transform
// between its own parent and the overlay root. Construction subscribes first and then registers
// the existing targets that have an id, so early and late ones both reach the registry. Lifting
// records the parent, and for a UI rect its placing, under the target's id; restoring consumes
// those records. A lift therefore needs the overlay root set beforehand, and a restore needs an
// earlier lift.
FtueTargetHandler::FtueTargetHandler(std::weak_ptr<FtueTarget::Control> ftueControl)
    : control(std::move(ftueControl)) {
    registered_ = FtueTarget::OnRegisterFtueTarget.SubscribeScoped(
        [this](FtueTarget& target) { Register(target); });
    visible_ = FtueTarget::OnTargetIsVisible.SubscribeScoped(
        [this](FtueTarget& target) { OnVisible(target); });
    destroying_ = FtueTarget::OnTargetIsBeingDestroyed.SubscribeScoped(
        [this](FtueTarget& target) { OnDestroying(target); });
    for (FtueTarget* target : FtueTarget::Existing()) {
        if (!target->id.empty()) {
            Register(*target);
        }
    }
}

void FtueTargetHandler::Register(FtueTarget& target) {
    if (target.id.empty()) {
        return;
    }
    target.SetUiControl(control);
    FtueTarget* known = registry_->Find(target.id);
    if (known == &target) {
        return;
    }
    // A destroyed holder also reads as null here, so its id is free again. With multi-registration
    // the first holder stays: if rows A and B share an id, the id finds A while the group lists
    // both.
    if (known == nullptr) {
        registry_->ftueTargets[target.id] = &target;
    } else if (!target.willExpectMultiRegisters) {
        // A second object under a single-registration id takes the id over:
        // the first is most likely an instance on its way out.
        DebugWrapper::LogWarning("[FtueTargetHandler] The tutorial target " + target.id +
                                 " registers twice");
        registry_->ftueTargets[target.id] = &target;
    }
    auto& members = registry_->uiGroups[target.group];
    std::erase_if(members, [](const engine::Handle<FtueTarget>& member) { return !member; });
    // An object that lost its id and registers again is still in the group, so it must not be
    // added twice.
    if (std::none_of(members.begin(), members.end(),
                     [&](const engine::Handle<FtueTarget>& member) { return member.Get() == &target; })) {
        members.emplace_back(&target);
    }
}

// Hands an id without a live holder to the target that appears, such as row B after row A, which
// held the shared id, was destroyed.
void FtueTargetHandler::OnVisible(FtueTarget& target) {
    if (registry_->Find(target.id) == nullptr) {
        Register(target);
    }
}

void FtueTargetHandler::OnDestroying(FtueTarget& target) {
    // A replaced instance no longer holds the id; erasing without this test would drop its
    // successor.
    if (registry_->Find(target.id) == &target) {
        registry_->ftueTargets.erase(target.id);
    }
    const auto group = registry_->uiGroups.find(target.group);
    if (group != registry_->uiGroups.end()) {
        std::erase_if(group->second, [&](const engine::Handle<FtueTarget>& member) {
            return !member || member.Get() == &target;
        });
    }
}

bool FtueTargetHandler::MoveOverTheOverlay(const std::string& id) {
    FtueTarget* target = registry_->Find(id);
    engine::Transform* root = overlayRoot.Get();
    // A second lift would record the overlay root as the original parent, and the way back would
    // be lost.
    if (target == nullptr || root == nullptr || IsOverTheOverlay(id)) {
        return false;
    }
    originalParents[id] = target->transform().parent();
    auto* rect = dynamic_cast<engine::RectTransform*>(&target->transform());
    if (rect == nullptr) {
        target->transform().SetParent(root, true);
        return true;
    }
    // A UI rect is placed by its anchors: it is pinned by its middle to the same screen point
    // under the overlay's root, at the size it had.
    originalPlacings[id] = {rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->sizeDelta(),
                            rect->anchoredPosition()};
    const auto corners = rect->GetWorldCorners();
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    // With both anchors on one point the size delta is the full size, so the measured size is
    // used, not the old delta.
    const engine::Vector2 size(rect->rect().width, rect->rect().height);
    rect->SetParent(root, false);
    rect->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
    rect->SetPivot(engine::Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(engine::Vector2::zero());
    // The rect now sits at its zero position, so the gap to the wanted middle, in root space, is
    // the position to set: middle (120, -40) and rect (0, 50) give (120, -90).
    const engine::Vector3 at = root->InverseTransformPoint(middle) -
                               root->InverseTransformPoint(rect->transform().position());
    rect->SetAnchoredPosition(engine::Vector2(at.x, at.y));
    return true;
}

bool FtueTargetHandler::RestoreUnderTheOverlay(const std::string& id) {
    const auto it = originalParents.find(id);
    if (it == originalParents.end()) {
        return false;
    }
    // Copied out because the erase destroys the map's own handle.
    engine::Handle<engine::Transform> parent = it->second;
    originalParents.erase(it);
    FtueTarget* target = registry_->Find(id);
    const auto placing = originalPlacings.find(id);
    if (target != nullptr && parent.Get() != nullptr) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&target->transform());
        if (rect != nullptr && placing != originalPlacings.end()) {
            rect->SetParent(parent.Get(), false);
            rect->SetAnchors(placing->second.anchorMin, placing->second.anchorMax);
            rect->SetPivot(placing->second.pivot);
            rect->SetSizeDelta(placing->second.sizeDelta);
            rect->SetAnchoredPosition(placing->second.anchoredPosition);
        } else {
            target->transform().SetParent(parent.Get(), true);
        }
    }
    // Dropped even when the target or parent is gone, so the id can be lifted anew.
    if (placing != originalPlacings.end()) {
        originalPlacings.erase(placing);
    }
    return true;
}

}  // namespace korvel::Plovets::UI::Elements::Ftue
