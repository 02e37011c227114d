// The word feedback of one square: which horizontal and vertical word it belongs to, and
// the look (default, correct, real-but-misplaced, incorrect) that follows from them.
//
// Feedback with a delay (the sweep along a word) waits that long in game time; newer
// feedback, a reset to default or clean-up cancels it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockColorSettings.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockLook.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPieceThemeSettings.h"
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class TetrominoBlock;

class BlockVisualController {
public:
    // Without a theme (pieces built outside a level) the square shows no feedback colours.
    // onChanged runs whenever the look changes; square is the drawn square, which a pending
    // feedback must outlive.
    BlockVisualController(engine::Handle<TetrominoBlock> owner,
                          std::shared_ptr<const BlockPieceThemeSettings> theme,
                          engine::Handle<engine::Component> square = nullptr,
                          std::function<void()> onChanged = nullptr,
                          std::shared_ptr<ICoreEffects> effects = nullptr);
    ~BlockVisualController();
    BlockVisualController(const BlockVisualController&) = delete;
    BlockVisualController& operator=(const BlockVisualController&) = delete;

    void SetValidHorizontalWord(const std::string& word, float delay, bool isBonus);
    void SetValidVerticalWord(const std::string& word, float delay, bool isBonus);
    void SetInvalidHorizontalWord(const std::string& word, float delay);
    void SetInvalidVerticalWord(const std::string& word, float delay);
    void ResetHorizontalWord();
    void ResetVerticalWord();
    void ResetBlockPieceToDefaultState();
    // The owner's IsInCorrectPlace; true for a fixed square.
    bool IsInCorrectPosition() const;
    void CleanUp();

    const BlockColorSettings& GetBlockColorSettings(bool correct, bool isBonus,
                                                    bool isIncorrect) const;

    BlockLook Look() const { return look_; }
    const BlockColorSettings& Colors() const { return colors_; }
    // The delay of the last feedback that had to wait.
    float FeedbackDelay() const { return feedbackDelay_; }
    bool IsFeedbackPending() const { return pending_.IsActive(); }
    // How many times a correct or incorrect feedback ran (each plays an effect).
    int FeedbackCount() const { return feedbackCount_; }
    const std::optional<std::string>& ValidWordHorizontal() const { return validWordHorizontal_; }
    const std::optional<std::string>& ValidWordVertical() const { return validWordVertical_; }
    const std::optional<std::string>& InvalidWordHorizontal() const {
        return invalidWordHorizontal_;
    }
    const std::optional<std::string>& InvalidWordVertical() const { return invalidWordVertical_; }

private:
    static bool IsSet(const std::optional<std::string>& word) {
        return word.has_value() && !word->empty();
    }
    bool HasValidWord() const { return IsSet(validWordHorizontal_) || IsSet(validWordVertical_); }
    void SetValidWordThatBlockPieceIsPartOf(float delay, bool isBonus);
    void SetInvalidWordThatBlockPieceIsPartOf(float delay);
    void HandleCorrectFeedback(bool isBonus);
    void HandleIncorrectFeedback();
    void UpdateColors(bool correct, bool isBonus, bool isIncorrect);
    // Runs feedback now, or after `delay` seconds of game time.
    void Schedule(float delay, std::function<void()> feedback);
    void CancelPending();
    BlockLook LookOf(bool correct, bool isBonus, bool isIncorrect) const;

    engine::Handle<TetrominoBlock> owner_;
    std::shared_ptr<const BlockPieceThemeSettings> theme_;
    std::optional<std::string> validWordHorizontal_;
    std::optional<std::string> validWordVertical_;
    std::optional<std::string> invalidWordHorizontal_;
    std::optional<std::string> invalidWordVertical_;
    BlockLook look_ = BlockLook::Default;
    BlockColorSettings colors_;
    float feedbackDelay_ = 0.0f;
    int feedbackCount_ = 0;
    engine::Handle<engine::Component> square_;
    std::function<void()> onChanged_;
    std::shared_ptr<ICoreEffects> effects_;
    engine::Tween pending_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
