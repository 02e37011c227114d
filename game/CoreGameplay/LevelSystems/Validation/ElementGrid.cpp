// A width x height array of grid elements indexed [x, y], x from the left, y from the bottom.
#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation {

ElementGrid::ElementGrid(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
             Data::GridElement::Blank) {}

ElementGrid ElementGrid::FromLevelGridData(const Data::LevelGridData& data) {
    ElementGrid grid(data.Width(), data.Height());
    for (int y = 0; y < grid.Height(); ++y) {
        const auto& row = data.rowDataArray[static_cast<std::size_t>(y)].rowGridElements;
        const int count = row.size() < static_cast<std::size_t>(grid.Width())
                              ? static_cast<int>(row.size())
                              : grid.Width();
        for (int x = 0; x < count; ++x) {
            grid.Set(x, y, row[static_cast<std::size_t>(x)]);
        }
    }
    return grid;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation
