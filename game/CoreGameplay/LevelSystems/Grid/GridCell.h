// A drawn cell of the grid: its colour and outline (highlighted while a piece can go
// there), its padlock while locked, and the hint letter the letter booster reveals.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/Data/Letter.h"
#include "game/Data/LockType.h"

namespace engine {
class SpriteRenderer;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

// The drawn parts, when the template has them: the cell sprite, its outline ("Outline"),
// the padlock ("Padlock") and the hint letter ("Letter") as children.
class GridCell final : public engine::Component {
public:
    static constexpr const char* OutlineChild = "Outline";
    static constexpr const char* PadlockChild = "Padlock";
    static constexpr const char* LetterChild = "Letter";

    struct Settings {
        engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color highlightedColor{0.5f, 0.5f, 0.5f, 1.0f};
        engine::Color defaultOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color highlightedOutlineColor{0.0f, 1.0f, 0.0f, 1.0f};

        template <class V>
        void Fields(V& v) {
            v("defaultColor", defaultColor);
            v("highlightedColor", highlightedColor);
            v("defaultOutlineColor", defaultOutlineColor);
            v("highlightedOutlineColor", highlightedOutlineColor);
        }
    };

    // Takes the theme's colours and shows the cell unhighlighted.
    void Setup(const Settings& settings);

    void ToggleHighlighting(bool on);
    void SetLockType(Data::LockType type);
    void UnlockCell();
    void BlockPlaced() { ++blockPlacedEffects_; }
    // The booster's cell effect plays after `delay` seconds of game time; a newer request
    // replaces a waiting one.
    void BlockPlacerBoosterUsed(float delay);

    void SetLetterText(Data::Letter letter);
    void ToggleLetterText(bool on);
    void TryToEnableLetterText();
    void DisableLetterText();
    void TryToSynchronizeLetterHintAnimation();
    ~GridCell() override;

    bool IsLocked() const { return isLocked_; }
    Data::LockType LockType() const { return lockType_; }
    bool ShowsPadlock() const { return padlockShown_; }
    engine::Color PadlockColor() const { return padlockColor_; }
    bool IsHighlighted() const { return highlighted_; }
    engine::Color CellColor() const { return cellColor_; }
    engine::Color OutlineColor() const { return outlineColor_; }
    const std::optional<Data::Letter>& HintLetter() const { return hintLetter_; }
    bool ShowsLetterText() const { return letterShown_; }
    const std::string& LetterText() const { return letterText_; }
    int BlockPlacedEffects() const { return blockPlacedEffects_; }
    int BoosterEffects() const { return boosterEffects_; }
    float BoosterEffectDelay() const { return boosterEffectDelay_; }

private:
    // Shows the current state on the drawn parts.
    void Refresh();
    engine::SpriteRenderer* ChildRenderer(const char* name) const;

    Settings settings_;
    bool isLocked_ = false;
    Data::LockType lockType_ = Data::LockType::None;
    bool padlockShown_ = false;
    engine::Color padlockColor_ = engine::Color::white();
    bool highlighted_ = false;
    engine::Color cellColor_ = engine::Color::white();
    engine::Color outlineColor_ = engine::Color::white();
    std::optional<Data::Letter> hintLetter_;
    bool letterShown_ = false;
    std::string letterText_;
    int blockPlacedEffects_ = 0;
    int boosterEffects_ = 0;
    float boosterEffectDelay_ = 0.0f;
    engine::Tween boosterEffect_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
