// Test support for the puzzle: a headless engine with the puzzle's templates and a small
// word list, phases and pieces drawn as text (top row first: '.' Blank, '#' Obstacle,
// '_' Void, letters), a level record that counts its saves, a recorder of the gameplay
// events, optional receivers of the grid's outward calls, and a drag helper that lifts,
// moves and drops a piece through the events.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockCell.h"
#include "game/CoreGameplay/LevelSystems/Blocks/BlockPiece.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacer.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCell.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"
#include "game/CoreGameplay/LevelSystems/Grid/LevelGrid.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordLookup.h"
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelDataPersistenceController.h"
#include "game/Data/PhaseDatum.h"

namespace plovets::testing {

using korvel::Plovets::CoreGameplay::GameplayEvents;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockCell;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockPiece;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::PlovetSettings;
using korvel::Plovets::CoreGameplay::LevelSystems::Grid::GridCell;
using korvel::Plovets::CoreGameplay::LevelSystems::Grid::LevelGrid;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelDataPersistence;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::PlovetPositionHolder;
using korvel::Plovets::Data::GridElement;
using korvel::Plovets::Data::GridIndex;
using korvel::Plovets::Data::LockType;

inline constexpr const char* kFixtureWords =
    "cat\nDOG\nhorse\nATE\nEAT\nTEA\nSEA\nACT\nAT\nTEN\nNET\nCATS\nDOT\nTOE\nTAN\nANT\n";

inline GridElement ElementOf(char c) {
    switch (c) {
        case '.':
            return GridElement::Blank;
        case '#':
            return GridElement::Obstacle;
        case '_':
            return GridElement::Void;
        default:
            return static_cast<GridElement>(c);
    }
}

// Rows drawn top row first, stored bottom row first as the level data keeps them.
inline std::vector<korvel::Plovets::Data::RowData> Rows(const std::vector<std::string>& drawn) {
    std::vector<korvel::Plovets::Data::RowData> rows;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        korvel::Plovets::Data::RowData row;
        for (char c : *it) {
            row.rowGridElements.push_back(ElementOf(c));
        }
        rows.push_back(row);
    }
    return rows;
}

// Lock rows drawn top first: '.' none, 'R' red, 'G' green, 'B' blue, 'Y' yellow.
inline std::vector<korvel::Plovets::Data::LockRowData> LockRows(
    const std::vector<std::string>& drawn) {
    std::vector<korvel::Plovets::Data::LockRowData> rows;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        korvel::Plovets::Data::LockRowData row;
        for (char c : *it) {
            row.lockArray.push_back(c == 'R'   ? LockType::Red
                                    : c == 'G' ? LockType::Green
                                    : c == 'B' ? LockType::Blue
                                    : c == 'Y' ? LockType::Yellow
                                               : LockType::None);
        }
        rows.push_back(row);
    }
    return rows;
}

struct PieceSpec {
    std::vector<std::string> rows;  // top row first
    std::vector<GridIndex> correctPositions;
};

inline korvel::Plovets::Data::PhaseDatum Phase(const std::vector<std::string>& grid,
                                               const std::vector<PieceSpec>& pieces = {},
                                               const std::vector<std::string>& words = {}) {
    korvel::Plovets::Data::PhaseDatum phase;
    phase.phaseGridData.rowDataArray = Rows(grid);
    for (const auto& piece : pieces) {
        korvel::Plovets::Data::BlockData data;
        data.rowDataArray = Rows(piece.rows);
        data.correctPositions = piece.correctPositions;
        phase.blockDataArray.push_back(data);
    }
    phase.phaseWords = words;
    return phase;
}

// The level record keeper the grid writes into; each save keeps a copy of the record.
class FakeLevelPersistence final : public korvel::Plovets::CoreGameplay::Systems::LevelManagers::
                                       ILevelDataPersistenceController {
public:
    void SerializePersistence() override { saves.push_back(record); }
    void ResetLevelPersistence() override { record = {}; }
    LevelDataPersistence& LevelPersistence() override { return record; }

    LevelDataPersistence record;
    std::vector<LevelDataPersistence> saves;
};

// Everything the gameplay events said, in order.
struct EventLog {
    EventLog() {
        subscriptions.push_back(
            GameplayEvents::OnWordConstructed.SubscribeScoped([this](const auto& p) {
                words.push_back(p.word);
                journal.push_back("word " + p.word);
            }));
        subscriptions.push_back(
            GameplayEvents::OnValidWordsCountUpdated.SubscribeScoped([this](int found, int total) {
                counts.emplace_back(found, total);
                journal.push_back("count " + std::to_string(found) + "/" + std::to_string(total));
            }));
        subscriptions.push_back(GameplayEvents::OnPlovetPlacedWithSuccess.SubscribeScoped(
            [this](Plovet&) { journal.push_back("placed"); }));
    }
    std::vector<std::string> words;
    std::vector<std::pair<int, int>> counts;
    std::vector<std::string> journal;
    std::vector<engine::Subscription> subscriptions;
};

class PuzzleFixture : public engine::testing::EngineFixture {
protected:
    PuzzleFixture() {
        korvel::Plovets::CoreGameplay::LevelSystems::Blocks::ResourceLoader::RegisterTemplates();
        korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordLookup::InitializeRuntime(
            kFixtureWords);
        area_.Initialize({-5.0f, 5.0f, 8.0f, -8.0f});
    }
    ~PuzzleFixture() override {
        grid_.CleanUp();
        korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordLookup::InitializeRuntime("");
    }

    // Builds the phase as the stage flow does: grid, pieces in staging, first scan, count,
    // replay of the record, keys.
    void Build(const korvel::Plovets::Data::PhaseDatum& phase) {
        if (!initialized_) {
            grid_.Initialize(
                {}, settings_,
                [this] {
                    ++completions_;
                    log_.journal.push_back("completed");
                },
                persistence_, area_, {}, recorder_, forcedAds_, effects_);
            grid_.IntroduceAnalytics(analytics_.get());
            grid_.LevelCreated();
            initialized_ = true;
        }
        if (phaseRoot_.Get() != nullptr) {
            engine::Object::Destroy(phaseRoot_.Get());
        }
        auto& root = engine::GameObject::Create("Phase");
        phaseRoot_ = &root;
        grid_.PrepareForPhase(phase, root);
        auto& staging = engine::GameObject::Create("Staging", &root.transform());
        staging.transform().SetPosition({0.0f, -6.0f, 0.0f});
        pieces_ = std::make_shared<std::vector<engine::Handle<Plovet>>>();
        all_.clear();
        float x = -4.0f;
        for (const auto& data : phase.blockDataArray) {
            auto& pieceObject = engine::GameObject::Create("Plovet", &root.transform());
            auto& plovet = pieceObject.AddComponent<Plovet>();
            plovet.Initialize(
                plovetSettings_, data, [this](auto&) { ++immovableTouches_; },
                std::make_shared<
                    korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockPieceThemeSettings>(
                    theme_),
                effects_);
            auto& cellObject = engine::GameObject::Create("PlovetCell", &staging.transform());
            auto& cell = cellObject.AddComponent<BlockCell>();
            const engine::Vector3 centre{x, -6.0f, 0.0f};
            cell.Initialize(plovet, centre, 2.0f, 2.0f);
            plovet.Spawn(centre, 2.0f, 2.0f, grid_.CellLength(), 1.0f, staging.transform(), 1.0f);
            pieces_->emplace_back(&plovet);
            all_.emplace_back(&plovet);
            x += 2.0f;
        }
        grid_.RegisterPlovets(pieces_);
        log_.journal.push_back("registered");
        grid_.UpdateFoundWordsCount();
        log_.journal.push_back("counted");
        grid_.CheckPersistentGrid();
        log_.journal.push_back("built");
    }

    // The phase's pieces in piece-data order (the staging list shrinks as pieces leave it).
    Plovet& Piece(int index) { return *all_[static_cast<std::size_t>(index)]; }

    engine::Vector3 WorldOf(int x, int y) const {
        return grid_.Placer()->GetWorldPositionByGridIndices(x, y);
    }

    // Lifts the piece, carries it over grid index (x, y) plus an offset, and lets go.
    void Drag(Plovet& plovet, int x, int y, engine::Vector3 offset = {}, int framesHeld = 10) {
        plovet.HandleBlockPickedUp(false);
        Step(framesHeld);
        plovet.transform().SetPosition(WorldOf(x, y) + offset);
        GameplayEvents::TriggerPlovetDragged(plovet);
        GameplayEvents::TriggerPlovetDropped(plovet);
    }

    bool OnGrid(const Plovet& plovet) const { return grid_.State()->DoesGridHaveThePlovet(plovet); }

    GridCell& CellAt(int x, int y) const { return *grid_.GridCellAt(x, y); }

    korvel::Plovets::CoreGameplay::LevelSystems::Grid::GridSettings settings_;
    PlovetSettings plovetSettings_;
    korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockPieceThemeSettings theme_;
    korvel::Plovets::CoreGameplay::Systems::GameplayAreaSystem area_;
    FakeLevelPersistence persistence_;
    EventLog log_;
    // Receivers the grid tells of its actions; none unless a test sets them before Build.
    std::shared_ptr<korvel::Plovets::Infrastructure::GameplayRecording::IGameplayRecorder>
        recorder_;
    std::shared_ptr<korvel::Plovets::Monetization::IForcedAdController> forcedAds_;
    // The grid's and the pieces' effects and haptics; none unless a test sets them.
    std::shared_ptr<korvel::Plovets::CoreGameplay::LevelSystems::ICoreEffects> effects_;
    std::shared_ptr<korvel::Plovets::CoreGameplay::Systems::LevelManagers::ICoreAnalytics>
        analytics_;
    LevelGrid grid_;
    int completions_ = 0;
    int immovableTouches_ = 0;
    // The staging list shared with the grid.
    std::shared_ptr<std::vector<engine::Handle<Plovet>>> pieces_;
    std::vector<engine::Handle<Plovet>> all_;
    engine::Handle<engine::GameObject> phaseRoot_;

private:
    bool initialized_ = false;
};

}  // namespace plovets::testing
