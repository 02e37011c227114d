// The game's piece.
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"
#include "game/Data/EnumConversionUtility.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

// Turns the piece's grid elements into square objects and adds the player-facing side of a lift to
// what the base class does. The base class calls SpawnGridElement once per grid position during
// Initialize; elements with no square type are skipped and leave that slot null. Later, a lift
// clears the words of the letter squares and starts the growth to grid size.
void Plovet::SpawnGridElement(int x, int y, Data::GridElement element) {
    const auto type = Data::EnumConversionUtility::TryGetBlockPieceTypeFromGridElement(element);
    if (!type.has_value()) {
        return;
    }
    auto& object = engine::Resources::Instantiate(ResourceLoader::BlockPiece, &transform());
    auto* piece = object.GetComponent<BlockPiece>();
    piece->Initialize(*type, Data::EnumConversionUtility::TryGetLetterFromGridElement(element),
                      CalculateBlockPieceLocalPos(x, y), y, false,
                      engine::Handle<TetrominoBlock>(this), Theme(), Effects());
    SetBlockPiece(x, y, *piece);
}

void Plovet::HandleBlockPickedUp(bool isBooster) {
    // The base step comes first: it stops a return still moving the piece, detaches it and tells
    // the staging cell.
    TetrominoBlock::HandleBlockPickedUp(isBooster);
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            BlockPiece* piece = BlockPieceAt(x, y);
            if (piece != nullptr && piece->Type() == Data::BlockPieceType::Letter) {
                piece->ResetHorizontalWordThatBlockPieceIsPartOf();
                piece->ResetVerticalWordThatBlockPieceIsPartOf();
            }
        }
    }
    // ScaleTo replaces a shrink still running from a return.
    ScaleTo(PickedUpScale(), Settings().pickUpTime);
    Effects()->RequestHaptic(Infrastructure::HapticFeedbackType::MediumImpact);
    // A booster lift keeps the haptic but raises neither the sound effect nor the pick-up event.
    if (!isBooster) {
        Effects()->RaiseFx(Gameflow::GameFx::GameFxEvents::BlockTaken);
        GameplayEvents::TriggerPlovetPickedUp(*this);
    }
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
