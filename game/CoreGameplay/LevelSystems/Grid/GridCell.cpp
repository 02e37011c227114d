// A drawn grid cell.
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"

#include "game/Data/EnumConversionUtility.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

void GridCell::Setup(const Settings& settings) {
    settings_ = settings;
    cellColor_ = settings_.defaultColor;
    ToggleHighlighting(false);
}

void GridCell::ToggleHighlighting(bool on) {
    highlighted_ = on;
    cellColor_ = on ? settings_.highlightedColor : settings_.defaultColor;
    outlineColor_ = on ? settings_.highlightedOutlineColor : settings_.defaultOutlineColor;
}

void GridCell::SetLockType(Data::LockType type) {
    lockType_ = type;
    if (type == Data::LockType::None) {
        isLocked_ = false;
        padlockShown_ = false;
        return;
    }
    isLocked_ = true;
    const auto rgba = Data::EnumConversionUtility::GetColorByLockType(type);
    padlockColor_ = {rgba[0], rgba[1], rgba[2], rgba[3]};
    padlockShown_ = true;
}

void GridCell::UnlockCell() {
    isLocked_ = false;
    padlockShown_ = false;
}

void GridCell::BlockPlacerBoosterUsed(float delay) {
    boosterEffectDelay_ = delay;
    ++boosterEffects_;
}

void GridCell::SetLetterText(Data::Letter letter) {
    hintLetter_ = letter;
    ToggleLetterText(true);
}

void GridCell::ToggleLetterText(bool on) {
    if (hintLetter_.has_value()) {
        letterText_ = std::string(1, static_cast<char>(*hintLetter_));
    }
    letterShown_ = on;
}

void GridCell::TryToEnableLetterText() {
    if (hintLetter_.has_value()) {
        ToggleLetterText(true);
    }
}

void GridCell::DisableLetterText() {
    if (hintLetter_.has_value()) {
        ToggleLetterText(false);
    }
}

void GridCell::TryToSynchronizeLetterHintAnimation() {
    if (hintLetter_.has_value() && letterShown_) {
        ToggleLetterText(false);
        ToggleLetterText(true);
    }
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
