// The word feedback of one square: which horizontal and vertical word it belongs to, and
// the look (default, correct, real-but-misplaced, incorrect) that follows from them.
//
// Looks switch at once; the feedback delay of a sweep is kept so the renderer can stagger
// the colour change along a word.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockColorSettings.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockLook.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPieceThemeSettings.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class TetrominoBlock;

class BlockVisualController {
public:
    // Without a theme (pieces built outside a level) the square shows no feedback colours.
    BlockVisualController(engine::Handle<TetrominoBlock> owner,
                          std::shared_ptr<const BlockPieceThemeSettings> theme);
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
    // The delay of the last feedback, for staggering the colour change.
    float FeedbackDelay() const { return feedbackDelay_; }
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
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
