// Word feedback rules of a square.
#include "game/CoreGameplay/LevelSystems/Blocks/BlockVisualController.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/LevelSystems/Blocks/TetrominoBlock.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

// Tracks the horizontal and vertical word a square belongs to and turns them into a look and a
// colour set. The word setters store the word, then pass through a settings check to Schedule,
// which runs the feedback at once or after a delay; the feedback ends in UpdateColors, which picks
// the look and calls onChanged_. The resets drop both words of one direction and fall back on what
// the other still holds. Both directions share a single pending feedback, so a newly delayed one
// replaces the one still waiting. Until the first update a themed square carries the default
// colours.
BlockVisualController::BlockVisualController(engine::Handle<TetrominoBlock> owner,
                                             std::shared_ptr<const BlockPieceThemeSettings> theme,
                                             engine::Handle<engine::Component> square,
                                             std::function<void()> onChanged,
                                             std::shared_ptr<ICoreEffects> effects)
    : owner_(std::move(owner)),
      theme_(std::move(theme)),
      square_(std::move(square)),
      onChanged_(std::move(onChanged)),
      effects_(ICoreEffects::OrNone(std::move(effects))) {
    if (theme_) {
        colors_ = theme_->defaultBlockSettings;
    }
}

BlockVisualController::~BlockVisualController() {
    // The delayed callbacks capture a bare this, so none may still be waiting once the object is
    // gone.
    CancelPending();
}

void BlockVisualController::Schedule(float delay, std::function<void()> feedback) {
    // Below the smallest positive float counts as no delay; without a running engine there
    // is no game time to wait in.
    if (delay < std::numeric_limits<float>::min() || engine::Engine::Current() == nullptr) {
        feedback();
        return;
    }
    // There is one slot for waiting feedback: if a horizontal word waits 0.3 s and a vertical one
    // then asks for 0.2 s, only the vertical one runs.
    CancelPending();
    feedbackDelay_ = delay;
    pending_ = engine::Tweens::DelayedCall(delay, std::move(feedback));
    if (square_ != nullptr) {
        // Ties the wait to the drawn square, so the tween has the square as its target.
        pending_.SetTarget(square_);
    }
}

void BlockVisualController::CancelPending() {
    if (pending_.IsActive()) {
        pending_.Kill();
    }
    pending_ = {};
}

void BlockVisualController::SetValidHorizontalWord(const std::string& word, float delay,
                                                   bool isBonus) {
    // A bonus word gives way to a valid word in the other direction and is then not even stored.
    // The same word again is ignored, so repeated checks of an unchanged board do not replay the
    // effect. An unset word never equals a string, so the first word always gets past the second
    // test, even an empty one.
    if ((isBonus && IsSet(validWordVertical_)) || validWordHorizontal_ == word) {
        return;
    }
    validWordHorizontal_ = word;
    SetValidWordThatBlockPieceIsPartOf(delay, isBonus);
}

void BlockVisualController::SetValidVerticalWord(const std::string& word, float delay,
                                                 bool isBonus) {
    if ((isBonus && IsSet(validWordHorizontal_)) || validWordVertical_ == word) {
        return;
    }
    validWordVertical_ = word;
    SetValidWordThatBlockPieceIsPartOf(delay, isBonus);
}

void BlockVisualController::SetInvalidHorizontalWord(const std::string& word, float delay) {
    if (invalidWordHorizontal_ == word) {
        return;
    }
    // The word is stored even when the incorrect look is switched off or a valid word hides it,
    // because ResetVerticalWord reads it later to decide which look is left.
    invalidWordHorizontal_ = word;
    SetInvalidWordThatBlockPieceIsPartOf(delay);
}

void BlockVisualController::SetInvalidVerticalWord(const std::string& word, float delay) {
    if (invalidWordVertical_ == word) {
        return;
    }
    invalidWordVertical_ = word;
    SetInvalidWordThatBlockPieceIsPartOf(delay);
}

void BlockVisualController::ResetHorizontalWord() {
    validWordHorizontal_.reset();
    invalidWordHorizontal_.reset();
    // Example: the square has "CAT" across and an invalid "TX" down, so it looks correct. Clearing
    // the horizontal word leaves only the invalid one, and the square turns to the incorrect look.
    // With a valid vertical word and no invalid one, nothing is redrawn; with neither, the square
    // goes back to default.
    if (!IsSet(invalidWordVertical_)) {
        if (!IsSet(validWordVertical_)) {
            ResetBlockPieceToDefaultState();
        }
    } else if (!IsFeedbackPending()) {
        // Repaints directly rather than through HandleIncorrectFeedback, so a reset neither counts
        // as feedback nor plays a haptic. While a feedback is waiting the repaint is left out, so
        // the look does not change ahead of it.
        UpdateColors(false, false, true);
    }
}

void BlockVisualController::ResetVerticalWord() {
    validWordVertical_.reset();
    invalidWordVertical_.reset();
    if (!IsSet(invalidWordHorizontal_)) {
        if (!IsSet(validWordHorizontal_)) {
            ResetBlockPieceToDefaultState();
        }
    } else if (!IsFeedbackPending()) {
        UpdateColors(false, false, true);
    }
}

void BlockVisualController::ResetBlockPieceToDefaultState() {
    // The wait has to end first, or its callback would colour the square again after the reset.
    CancelPending();
    UpdateColors(false, false, false);
}

bool BlockVisualController::IsInCorrectPosition() const {
    const TetrominoBlock* owner = owner_.Get();
    return owner == nullptr || owner->IsInCorrectPlace();
}

void BlockVisualController::CleanUp() {
    // A colour change still waiting must not land on a square whose board has moved on.
    CancelPending();
    feedbackDelay_ = 0.0f;
}

void BlockVisualController::SetValidWordThatBlockPieceIsPartOf(float delay, bool isBonus) {
    if (isBonus) {
        const bool bothOn = theme_ &&
                            theme_->blockUxSettings.wordInDictionaryButNotCorrectPositionIsGreen &&
                            theme_->blockUxSettings.isRealButNotCorrectWordIndicatorActive;
        // A bonus word needs both settings to give feedback. The caller has stored it by now, so
        // even without feedback it counts in HasValidWord and holds back the incorrect look.
        if (!bothOn) {
            return;
        }
    }
    Schedule(delay, [this, isBonus] { HandleCorrectFeedback(isBonus); });
}

void BlockVisualController::SetInvalidWordThatBlockPieceIsPartOf(float delay) {
    // Valid beats invalid: a square that is part of any valid word is not marked wrong for its
    // other direction.
    if (!theme_ || !theme_->blockUxSettings.isIncorrectWordIndicatorActive || HasValidWord()) {
        return;
    }
    Schedule(delay, [this] { HandleIncorrectFeedback(); });
}

void BlockVisualController::HandleCorrectFeedback(bool isBonus) {
    // The wait is over, so the handle is emptied before the colours change; IsFeedbackPending is
    // then false by the time onChanged_ runs.
    pending_ = {};
    ++feedbackCount_;
    UpdateColors(true, isBonus, false);
    effects_->RequestHaptic(Infrastructure::HapticFeedbackType::MediumImpact);
}

void BlockVisualController::HandleIncorrectFeedback() {
    // Checked again because a valid word may have arrived during the wait. A bonus word that gives
    // no feedback does not cancel the wait, so this test is what stops the incorrect look there.
    if (HasValidWord()) {
        return;
    }
    pending_ = {};
    ++feedbackCount_;
    UpdateColors(false, false, true);
    effects_->RequestHaptic(Infrastructure::HapticFeedbackType::MediumImpact);
}

void BlockVisualController::UpdateColors(bool correct, bool isBonus, bool isIncorrect) {
    if (!theme_) {
        return;
    }
    look_ = LookOf(correct, isBonus, isIncorrect);
    colors_ = GetBlockColorSettings(correct, isBonus, isIncorrect);
    // Runs on each update with a theme, even when the look stays the same, so listeners must cope
    // with repeats.
    if (onChanged_) {
        onChanged_();
    }
}

BlockLook BlockVisualController::LookOf(bool correct, bool isBonus, bool isIncorrect) const {
    const BlockUXSettings ux = theme_ ? theme_->blockUxSettings : BlockUXSettings{};
    // Incorrect is tested first and wins over the other two flags; with its indicator off the
    // square stays default.
    if (isIncorrect) {
        return ux.isIncorrectWordIndicatorActive ? BlockLook::Incorrect : BlockLook::Default;
    }
    if (correct && isBonus) {
        if (ux.wordInDictionaryButNotCorrectPositionIsGreen) {
            return BlockLook::Correct;
        }
        return ux.isRealButNotCorrectWordIndicatorActive ? BlockLook::RealButNotCorrect
                                                         : BlockLook::Default;
    }
    // A required word shows as correct only if the piece stands on one of its solution places,
    // unless the setting accepts real words anywhere. A square without an owner counts as
    // correctly placed.
    if (correct && (IsInCorrectPosition() || ux.wordInDictionaryButNotCorrectPositionIsGreen)) {
        return BlockLook::Correct;
    }
    return BlockLook::Default;
}

const BlockColorSettings& BlockVisualController::GetBlockColorSettings(bool correct, bool isBonus,
                                                                       bool isIncorrect) const {
    // Static, because the function returns a reference that must stay valid after the call when
    // there is no theme.
    static const BlockPieceThemeSettings kNoTheme;
    const BlockPieceThemeSettings& theme = theme_ ? *theme_ : kNoTheme;
    switch (LookOf(correct, isBonus, isIncorrect)) {
        case BlockLook::Correct:
            return theme.correctBlockSetting;
        case BlockLook::RealButNotCorrect:
            return theme.realButNotCorrectBlockSetting;
        case BlockLook::Incorrect:
            return theme.inCorrectCorrectBlockSetting;
        case BlockLook::Default:
            break;
    }
    return theme.defaultBlockSettings;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
