// A drawn grid cell.
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "game/Data/EnumConversionUtility.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

// Keeps what a cell should look like in plain fields and copies them to the sprites through
// Refresh, which runs after each visual change. Highlight, lock and hint letter are independent,
// so changing one leaves the others as they were. Placement effects are only counted, the
// booster's after a delay. Setup replaces the colours and ends any highlight, but keeps lock and
// letter.
void GridCell::Setup(const Settings& settings) {
    settings_ = settings;
    cellColor_ = settings_.defaultColor;
    ToggleHighlighting(false);
}

// Gives null when either the child or its renderer is missing, so a template may leave parts out.
engine::SpriteRenderer* GridCell::ChildRenderer(const char* name) const {
    engine::Transform* child = transform().Find(name);
    return child != nullptr ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void GridCell::Refresh() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->SetColor(cellColor_);
    }
    if (auto* outline = ChildRenderer(OutlineChild)) {
        outline->SetColor(outlineColor_);
    }
    if (auto* padlock = ChildRenderer(PadlockChild)) {
        padlock->SetColor(padlockColor_);
        padlock->SetEnabled(padlockShown_);
    }
    if (auto* letter = ChildRenderer(LetterChild)) {
        // Switching the letter on isn't enough: a cell without a hint has empty text and its
        // renderer stays off.
        letter->SetEnabled(letterShown_ && !letterText_.empty());
        // Refresh also runs for highlights and locks, so a new sprite is built only when the
        // letter differs from the one already set.
        if (letter->sprite() == nullptr || letter->sprite()->glyph != letterText_) {
            auto glyph = std::make_shared<engine::Sprite>();
            glyph->name = "HintLetter";
            glyph->color = {0, 0, 0, 0};
            glyph->glyph = letterText_;
            glyph->glyphColor = {120, 120, 120, 255};
            letter->SetSprite(std::move(glyph));
        }
    }
}

void GridCell::ToggleHighlighting(bool on) {
    highlighted_ = on;
    cellColor_ = on ? settings_.highlightedColor : settings_.defaultColor;
    outlineColor_ = on ? settings_.highlightedOutlineColor : settings_.defaultOutlineColor;
    Refresh();
}

void GridCell::SetLockType(Data::LockType type) {
    lockType_ = type;
    if (type == Data::LockType::None) {
        isLocked_ = false;
        padlockShown_ = false;
        Refresh();
        return;
    }
    isLocked_ = true;
    const auto rgba = Data::EnumConversionUtility::GetColorByLockType(type);
    padlockColor_ = {rgba[0], rgba[1], rgba[2], rgba[3]};
    padlockShown_ = true;
    Refresh();
}

// The lock type is kept, so LockType still gives the former type afterwards; IsLocked tells
// whether the cell is locked now.
void GridCell::UnlockCell() {
    isLocked_ = false;
    padlockShown_ = false;
    Refresh();
}

void GridCell::BlockPlacerBoosterUsed(float delay) {
    boosterEffectDelay_ = delay;
    // Without this, an earlier call still waiting would also fire and the effect would count
    // twice.
    boosterEffect_.Kill();
    boosterEffect_ = engine::Tweens::DelayedCall(delay, [this] {
                         ++boosterEffects_;
                     }).SetTarget(engine::Handle<GridCell>(this));
}

GridCell::~GridCell() {
    // The delayed call uses this cell, so it must not outlive it.
    boosterEffect_.Kill();
}

void GridCell::SetLetterText(Data::Letter letter) {
    hintLetter_ = letter;
    ToggleLetterText(true);
}

// The text is derived from the hint on each call, with the letter's value used as its character
// code.
void GridCell::ToggleLetterText(bool on) {
    if (hintLetter_.has_value()) {
        letterText_ = std::string(1, static_cast<char>(*hintLetter_));
    }
    letterShown_ = on;
    Refresh();
}

void GridCell::TryToEnableLetterText() {
    if (hintLetter_.has_value()) {
        ToggleLetterText(true);
    }
}

// The hint itself is kept, so TryToEnableLetterText can show it again once the cell is free.
void GridCell::DisableLetterText() {
    if (hintLetter_.has_value()) {
        ToggleLetterText(false);
    }
}

// Switches a visible letter off and on within one call. A hint hidden under a piece is left
// hidden.
void GridCell::TryToSynchronizeLetterHintAnimation() {
    if (hintLetter_.has_value() && letterShown_) {
        ToggleLetterText(false);
        ToggleLetterText(true);
    }
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
