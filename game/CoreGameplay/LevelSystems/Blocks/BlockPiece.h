// One square of a piece or a fixed square of the grid: a letter or an obstacle, with its
// word feedback look, drawing order and immovable mark.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockVisualController.h"
#include "game/CoreGameplay/LevelSystems/Blocks/IBlockProvider.h"
#include "game/Data/BlockPieceType.h"
#include "game/Data/Letter.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

class TetrominoBlock;

// The drawn parts, when the template has them: the square's own sprite (its face and
// letter), a "Screw" child for obstacles and a "Pin" child shown while immovable.
class BlockPiece final : public engine::Component, public IBlockProvider {
public:
    static constexpr const char* ScrewChild = "Screw";
    static constexpr const char* PinChild = "Pin";

    // owner is null for the fixed squares of the level data, which can never be picked.
    void Initialize(Data::BlockPieceType type, std::optional<Data::Letter> letter,
                    engine::Vector3 localSpawnPos, int order, bool isImmovable,
                    engine::Handle<TetrominoBlock> owner,
                    std::shared_ptr<const BlockPieceThemeSettings> theme,
                    std::shared_ptr<ICoreEffects> effects = nullptr);

    void SetLetter(Data::Letter letter);
    void UpdateLayerOrder(int order);
    void UpdateLayer(int layer);
    // A held square is drawn above the grid and everything on it (padlocks, keys).
    void SetHeld(bool held);
    void ToggleMovabilityAndSelectableState(bool isImmovable) {
        immovableVisuals_ = isImmovable;
        Refresh();
    }
    void ToggleTrail(bool on) { trail_ = on; }
    void SetBlockPieceType(Data::BlockPieceType type) { type_ = type; }

    [[nodiscard]] TetrominoBlock* TryRetrieveBlock() override;

    void SetHorizontalValidWordThatBlockPieceIsPartOf(const std::string& word, float delay,
                                                      bool isBonusWord);
    void SetVerticalValidWordThatBlockPieceIsPartOf(const std::string& word, float delay,
                                                    bool isBonusWord);
    void SetHorizontalInvalidWordThatBlockPieceIsPartOf(const std::string& word, float delay);
    void SetVerticalInvalidWordThatBlockPieceIsPartOf(const std::string& word, float delay);
    void ResetHorizontalWordThatBlockPieceIsPartOf();
    void ResetVerticalWordThatBlockPieceIsPartOf();
    void CleanUp();

    Data::BlockPieceType Type() const { return type_; }
    const std::optional<Data::Letter>& GetLetter() const { return letter_; }
    // "A" for the letter A; empty for an obstacle.
    const std::string& LetterText() const { return letterText_; }
    int OrderInLayer() const { return order_; }
    bool IsHeld() const { return held_; }
    bool ShowsImmovableVisuals() const { return immovableVisuals_; }
    bool ShowsTrail() const { return trail_; }
    const engine::Handle<TetrominoBlock>& Owner() const { return owner_; }
    // Null before Initialize.
    const BlockVisualController* Visuals() const { return visualController_.get(); }

private:
    // Shows the current look, letter and order on the drawn parts.
    void Refresh();
    void FindDrawnParts();

    Data::BlockPieceType type_ = Data::BlockPieceType::Letter;
    std::optional<Data::Letter> letter_;
    std::string letterText_;
    int order_ = 0;
    bool held_ = false;
    bool immovableVisuals_ = false;
    bool trail_ = false;
    engine::Color shownLetterColor_ = engine::Color::clear();
    engine::Handle<TetrominoBlock> owner_;
    std::unique_ptr<BlockVisualController> visualController_;
    bool partsFound_ = false;
    engine::Handle<engine::SpriteRenderer> face_;
    engine::Handle<engine::SpriteRenderer> screw_;
    engine::Handle<engine::SpriteRenderer> pin_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
