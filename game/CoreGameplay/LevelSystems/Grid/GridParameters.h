// The facts of one phase's grid: its size, cell length, root, required words and pieces.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {
class Plovet;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

class GridParameters {
public:
    GridParameters(int width, int height, std::vector<std::string> requiredWords)
        : Width(width), Height(height), RequiredWordsForPhaseCompletion(std::move(requiredWords)) {}
    GridParameters(const GridParameters&) = delete;
    GridParameters& operator=(const GridParameters&) = delete;

    void SetPhysicalGridParameters(float cellLength, engine::GameObject& gridRoot) {
        CellLength = cellLength;
        GridRoot = &gridRoot;
    }
    // The root's world position; zero while there is no root.
    engine::Vector3 GridRootPosition() const {
        auto* root = GridRoot.Get();
        return root != nullptr ? root->transform().position() : engine::Vector3::zero();
    }
    // The piece's index in the phase's piece data, or -1.
    int IndexOf(const Blocks::Plovet& plovet) const;

    float CellLength = 1.0f;
    int Width;
    int Height;
    std::vector<std::string> RequiredWordsForPhaseCompletion;
    // In the order of the phase's piece data.
    std::vector<engine::Handle<Blocks::Plovet>> AllPlovetsInPhase;
    engine::Handle<engine::GameObject> GridRoot;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
