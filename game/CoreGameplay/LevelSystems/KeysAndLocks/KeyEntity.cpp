// A key's flight over the cells it unlocks.
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/KeyEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/Data/EnumConversionUtility.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks {

// Carries a key along a list of cells, unlocking each on arrival and deactivating its object at
// the end. StartToUnlockCells stores the route and raises flying_, Update works through it frame
// by frame with next_, and Finish resets the state. Without a route in progress Update returns at
// once.
void KeyEntity::SetKeyType(Data::LockType type) {
    const auto rgba = Data::EnumConversionUtility::GetColorByLockType(type);
    color_ = {rgba[0], rgba[1], rgba[2], 1.0f};
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->SetColor(color_);
    }
}

void KeyEntity::StartToUnlockCells(std::vector<engine::Handle<Grid::GridCell>> cells) {
    route_ = std::move(cells);
    next_ = 0;
    if (route_.empty()) {
        Finish();
        return;
    }
    flying_ = true;
}

void KeyEntity::Update() {
    if (!flying_) {
        return;
    }
    float budget = speed * engine::Time::deltaTime();
    // One frame can reach several cells, with the leftover distance carried on: at speed 5 and a
    // 0.1 s frame the budget is 0.5, so a cell 0.2 away is unlocked and 0.3 goes towards the next.
    while (next_ < route_.size()) {
        Grid::GridCell* cell = route_[next_].Get();
        // A cell destroyed during the flight is skipped, so the key still reaches the end of its
        // route.
        if (cell == nullptr) {
            ++next_;
            continue;
        }
        const engine::Vector3 here = transform().position();
        const engine::Vector3 target = cell->transform().position();
        const float distance = engine::Vector3::Distance(here, target);
        if (distance > budget) {
            transform().SetPosition(engine::Vector3::MoveTowards(here, target, budget));
            return;
        }
        budget -= distance;
        transform().SetPosition(target);
        cell->UnlockCell();
        ++next_;
    }
    Finish();
}

void KeyEntity::Finish() {
    flying_ = false;
    route_.clear();
    gameObject().SetActive(false);
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::KeysAndLocks
