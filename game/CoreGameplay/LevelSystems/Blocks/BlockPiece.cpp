// A square of a piece or of the grid.
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"
#include "game/CoreGameplay/LevelSystems/Blocks/TetrominoBlock.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

// Sets up one square and keeps its drawn parts in step with its state. Word results go to the
// visual controller, which holds the current colours and gets Refresh as a callback; Refresh then
// copies colours, letter, order and held state to the renderers. Picking the square and finding a
// valid word are passed to the owning piece, if there is one. Initialize must run before the word
// methods, since they use the controller without a null check.
void BlockPiece::Initialize(Data::BlockPieceType type, std::optional<Data::Letter> letter,
                            engine::Vector3 localSpawnPos, int order, bool isImmovable,
                            engine::Handle<TetrominoBlock> owner,
                            std::shared_ptr<const BlockPieceThemeSettings> theme,
                            std::shared_ptr<ICoreEffects> effects) {
    owner_ = std::move(owner);
    transform().SetLocalPosition(localSpawnPos);
    type_ = type;
    // An obstacle, or a letter square given no letter, skips this, so a new square keeps its empty
    // text and draws no glyph.
    if (type == Data::BlockPieceType::Letter && letter.has_value()) {
        SetLetter(*letter);
    }
    // The controller copies nothing from an unset owner because owner_ was assigned above. On the
    // first setup, a Refresh made while the controller is being built returns early, as
    // visualController_ is still null.
    visualController_ = std::make_unique<BlockVisualController>(
        owner_, std::move(theme), engine::Handle<engine::Component>(this), [this] { Refresh(); },
        std::move(effects));
    UpdateLayerOrder(order);
    // Last, so the square is drawn with its letter and colours from the start.
    ToggleMovabilityAndSelectableState(isImmovable);
}

void BlockPiece::FindDrawnParts() {
    // Set before the search, so a template without a screw or pin is searched once and not on each
    // Refresh; children added later are not picked up.
    partsFound_ = true;
    face_ = GetComponent<engine::SpriteRenderer>();
    if (engine::Transform* screw = transform().Find(ScrewChild)) {
        screw_ = screw->GetComponent<engine::SpriteRenderer>();
    }
    if (engine::Transform* pin = transform().Find(PinChild)) {
        pin_ = pin->GetComponent<engine::SpriteRenderer>();
    }
}

void BlockPiece::Refresh() {
    if (!partsFound_) {
        FindDrawnParts();
    }
    engine::SpriteRenderer* face = face_.Get();
    if (face == nullptr || !visualController_) {
        return;
    }
    const BlockColorSettings& colors = visualController_->Colors();
    const int sortingLayer =
        held_ ? ResourceLoader::HeldSquareSortingLayer : ResourceLoader::SquareSortingLayer;
    face->SetColor(colors.blockColor);
    face->SetSortingLayer(sortingLayer);
    face->SetSortingOrder(order_);
    // The letter and its colour are part of the sprite, so a new one is built only when either
    // differs from what is shown. The square's own colour is set on the renderer and needs no new
    // sprite.
    if (face->sprite() == nullptr || face->sprite()->glyph != letterText_ ||
        !(shownLetterColor_ == colors.letterColor)) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "Square";
        sprite->cornerRadius = 0.22f;
        sprite->shadowColor = {0, 0, 0, 70};
        sprite->glyph = letterText_;
        sprite->glyphColor = engine::DrawColor::FromFloats(
            colors.letterColor.r, colors.letterColor.g, colors.letterColor.b, colors.letterColor.a);
        face->SetSprite(std::move(sprite));
        shownLetterColor_ = colors.letterColor;
    }
    if (engine::SpriteRenderer* screw = screw_.Get()) {
        screw->SetEnabled(type_ == Data::BlockPieceType::Obstacle);
        screw->SetColor(colors.screwColor);
        screw->SetSortingLayer(sortingLayer);
        // One above the face, so a square at order 5 has its screw at 6; neighbouring squares that
        // overlap need orders that leave room for this.
        screw->SetSortingOrder(order_ + 1);
    }
    if (engine::SpriteRenderer* pin = pin_.Get()) {
        // Fixed squares have no owner, so they show no pin even when marked immovable.
        pin->SetEnabled(immovableVisuals_ && owner_.IsAlive());
        pin->SetSortingLayer(sortingLayer);
        pin->SetSortingOrder(order_ + 1);
    }
}

// Changes only the stored letter; it appears at the next Refresh. The cast relies on the enum
// values being character codes.
void BlockPiece::SetLetter(Data::Letter letter) {
    letter_ = letter;
    letterText_ = std::string(1, static_cast<char>(letter));
}

void BlockPiece::UpdateLayerOrder(int order) {
    order_ = order;
    Refresh();
}

void BlockPiece::SetHeld(bool held) {
    held_ = held;
    Refresh();
}

// A negative layer leaves the object's layer as it is. This layer is separate from the sorting
// layer that Refresh chooses.
void BlockPiece::UpdateLayer(int layer) {
    if (layer >= 0) {
        gameObject().SetLayer(layer);
    }
}

// The owner decides whether it can be picked and may itself return null; a square without an owner
// gives null at once.
TetrominoBlock* BlockPiece::TryRetrieveBlock() {
    TetrominoBlock* owner = owner_.Get();
    return owner != nullptr ? owner->OnBlockPieceSelected(*this) : nullptr;
}

// The controller is updated first, then the owner is told, so the square already has its word when
// the owner reacts. Bonus words change the look but are not reported to the owner.
void BlockPiece::SetHorizontalValidWordThatBlockPieceIsPartOf(const std::string& word, float delay,
                                                              bool isBonusWord) {
    visualController_->SetValidHorizontalWord(word, delay, isBonusWord);
    if (!isBonusWord) {
        if (TetrominoBlock* owner = owner_.Get()) {
            owner->ValidWordIsSet();
        }
    }
}

void BlockPiece::SetVerticalValidWordThatBlockPieceIsPartOf(const std::string& word, float delay,
                                                            bool isBonusWord) {
    visualController_->SetValidVerticalWord(word, delay, isBonusWord);
    if (!isBonusWord) {
        if (TetrominoBlock* owner = owner_.Get()) {
            owner->ValidWordIsSet();
        }
    }
}

// Touches only the look; the owner is not told about invalid words.
void BlockPiece::SetHorizontalInvalidWordThatBlockPieceIsPartOf(const std::string& word,
                                                                float delay) {
    visualController_->SetInvalidHorizontalWord(word, delay);
}

void BlockPiece::SetVerticalInvalidWordThatBlockPieceIsPartOf(const std::string& word,
                                                              float delay) {
    visualController_->SetInvalidVerticalWord(word, delay);
}

void BlockPiece::ResetHorizontalWordThatBlockPieceIsPartOf() {
    visualController_->ResetHorizontalWord();
}

void BlockPiece::ResetVerticalWordThatBlockPieceIsPartOf() {
    visualController_->ResetVerticalWord();
}

// Unlike the word methods, this may be called before Initialize.
void BlockPiece::CleanUp() {
    if (visualController_) {
        visualController_->CleanUp();
    }
    trail_ = false;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
