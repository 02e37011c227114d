// The puzzle's object templates.
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockCell.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/KeyEntity.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

namespace {

// Registers, under fixed names, the builder functions that assemble squares, grid cells, staging
// cells and keys from sprites and components. Two small helpers do the repeated work of adding a
// sprite and a child object. Within one sorting layer the order argument decides what lies on top,
// so parts of the same object get rising orders. Plovet instantiates the square template, so
// registration has to come before any piece is initialized.
constexpr int kCellSortingLayer = ResourceLoader::CellSortingLayer;
constexpr int kSquareSortingLayer = ResourceLoader::SquareSortingLayer;
constexpr int kKeySortingLayer = ResourceLoader::KeySortingLayer;

// Returns the renderer so that a caller can chain SetEnabled(false) for parts that start hidden.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, engine::SpriteRef sprite,
                                  engine::Vector2 size, int sortingLayer, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(size);
    renderer.SetSortingLayer(sortingLayer);
    renderer.SetSortingOrder(order);
    return renderer;
}

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent.transform());
}

}  // namespace

void ResourceLoader::RegisterTemplates() {
    engine::Resources::RegisterTemplate(BlockPiece, [](engine::GameObject& root) {
        // Inside this class the bare name BlockPiece means the template name string, so the
        // component type needs its namespace in front; the same goes for GridCell.
        root.AddComponent<Blocks::BlockPiece>();
        AddSprite(root, engine::Sprites::Rounded("Square", 0.22f), {1.0f, 1.0f},
                  kSquareSortingLayer, 0);
        // The screw and the pin are built into every square but start disabled, so a plain square
        // shows neither.
        AddSprite(Child(root, Blocks::BlockPiece::ScrewChild), engine::Sprites::Circle("Screw"),
                  {0.35f, 0.35f}, kSquareSortingLayer, 1)
            .SetEnabled(false);
        auto& pin = Child(root, Blocks::BlockPiece::PinChild);
        // With a size of 0.16 the pin spans 0.24 to 0.40 on both axes, inside the square's edge at
        // 0.5.
        pin.transform().SetLocalPosition({0.32f, 0.32f, 0.0f});
        AddSprite(pin, engine::Sprites::Circle("Pin", {90, 90, 90, 255}), {0.16f, 0.16f},
                  kSquareSortingLayer, 1)
            .SetEnabled(false);
        // One square in the piece's own units; the pointer's cast finds squares by it.
        root.AddComponent<engine::BoxCollider2D>().SetIsTrigger(true);
    });
    engine::Resources::RegisterTemplate(GridCell, [](engine::GameObject& root) {
        // The outline lies one order below the cell and is 0.08 larger, which leaves a rim of 0.04
        // visible on each side.
        AddSprite(Child(root, Grid::GridCell::OutlineChild),
                  engine::Sprites::Rounded("Outline", 0.2f), {1.08f, 1.08f}, kCellSortingLayer, 0);
        AddSprite(root, engine::Sprites::Rounded("Cell", 0.18f), {1.0f, 1.0f}, kCellSortingLayer,
                  1);
        // The letter has no sprite at this point and stays disabled, so a new cell shows no
        // letter.
        AddSprite(Child(root, Grid::GridCell::LetterChild), nullptr, {0.8f, 0.8f},
                  kCellSortingLayer, 2)
            .SetEnabled(false);
        auto& padlock = Child(root, Grid::GridCell::PadlockChild);
        padlock.transform().SetLocalPosition({0.28f, -0.28f, 0.0f});
        // The padlock uses the squares' layer instead of the cell's, with order 1000, so it is
        // drawn over squares with lower orders there. At 0.28 with size 0.32 it reaches 0.44,
        // still within the cell.
        AddSprite(padlock,
                  engine::Sprites::Rounded("Padlock", 0.3f, {255, 255, 255, 255}, {0, 0, 0, 90}),
                  {0.32f, 0.32f}, kSquareSortingLayer, 1000)
            .SetEnabled(false);
        root.AddComponent<Grid::GridCell>();
    });
    // A staging cell gets no sprite here, only its component.
    engine::Resources::RegisterTemplate(
        PlovetCell, [](engine::GameObject& root) { root.AddComponent<BlockCell>(); });
    engine::Resources::RegisterTemplate(Key, [](engine::GameObject& root) {
        AddSprite(root,
                  engine::Sprites::Tile("Key", "K", {255, 255, 255, 255}, {40, 40, 40, 255},
                                        {0, 0, 0, 90}),
                  {0.7f, 0.7f}, kKeySortingLayer, 0);
        root.AddComponent<KeysAndLocks::KeyEntity>();
    });
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
