// A square of a piece or of the grid.
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"

#include "engine/core/GameObject.h"
#include "game/CoreGameplay/LevelSystems/Blocks/TetrominoBlock.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

void BlockPiece::Initialize(Data::BlockPieceType type, std::optional<Data::Letter> letter,
                            engine::Vector3 localSpawnPos, int order, bool isImmovable,
                            engine::Handle<TetrominoBlock> owner,
                            std::shared_ptr<const BlockPieceThemeSettings> theme) {
    owner_ = std::move(owner);
    transform().SetLocalPosition(localSpawnPos);
    type_ = type;
    if (type == Data::BlockPieceType::Letter && letter.has_value()) {
        SetLetter(*letter);
    }
    ToggleMovabilityAndSelectableState(isImmovable);
    UpdateLayerOrder(order);
    visualController_ = std::make_unique<BlockVisualController>(owner_, std::move(theme));
}

void BlockPiece::SetLetter(Data::Letter letter) {
    letter_ = letter;
    letterText_ = std::string(1, static_cast<char>(letter));
}

void BlockPiece::UpdateLayerOrder(int order) {
    order_ = order;
}

void BlockPiece::UpdateLayer(int layer) {
    if (layer >= 0) {
        gameObject().SetLayer(layer);
    }
}

TetrominoBlock* BlockPiece::TryRetrieveBlock() {
    TetrominoBlock* owner = owner_.Get();
    return owner != nullptr ? owner->OnBlockPieceSelected(*this) : nullptr;
}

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

void BlockPiece::CleanUp() {
    if (visualController_) {
        visualController_->CleanUp();
    }
    trail_ = false;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
