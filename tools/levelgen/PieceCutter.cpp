// Cuts the letters of a solution into tetromino-shaped pieces.
#include "tools/levelgen/PieceCutter.h"

#include <algorithm>
#include <set>

#include "tools/levelgen/Draw.h"

namespace plovets::tools {

namespace {

// Shifts the cells so the smallest x and y are 0, then sorts them by row and column, so two equal
// shapes give equal lists whatever order their cells came in. It reads cells[0] first, so the list
// must not be empty.
std::vector<Cell> Normalised(std::vector<Cell> cells) {
    int minX = cells[0].x, minY = cells[0].y;
    for (const auto& c : cells) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    for (auto& c : cells) {
        c.x -= minX;
        c.y -= minY;
    }
    std::sort(cells.begin(), cells.end(),
              [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return cells;
}

// One search for a cut; state is shared across the recursion.
class Search {
public:
    // `fixed` needs one entry per grid cell, laid out as Index() computes. used_ takes its size
    // from the member fixed_, not from the moved-out parameter, so fixed_ must stay declared
    // before used_.
    Search(const LetterGrid& solution, std::vector<bool> fixed, int extraFixed, int maxObstacles,
           int obstacleBudget, std::mt19937& rng)
        : solution_(solution),
          fixed_(std::move(fixed)),
          used_(fixed_.size(), false),
          extraFixed_(extraFixed),
          maxObstacles_(maxObstacles),
          obstacleBudget_(obstacleBudget),
          rng_(rng) {
        // Fixed letters count as settled from the start, so Step() neither targets them nor lets a
        // piece cover them.
        for (std::size_t i = 0; i < fixed_.size(); ++i) {
            used_[i] = fixed_[i];
        }
    }

    // Meant for one call per object: a successful search leaves its choices in pieces_ and fixed_,
    // which are copied out here. A grid with no open letters gives a cut with no pieces.
    std::optional<Cut> Run() {
        if (!Step()) {
            return std::nullopt;
        }
        return Cut{pieces_, fixed_};
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y * solution_.Width() + x);
    }

    // Settles one letter, then calls itself for the rest; true means the whole grid is cut. A
    // failed branch puts back all it changed except nodes_ and the generator, while a successful
    // one leaves its state for Run(). Each level settles at least one letter, so the depth is
    // bounded by the letter count.
    bool Step() {
        if (++nodes_ > 20000) {
            return false;
        }
        // The first letter not yet taken, bottom row first: every cell before it is settled,
        // so a piece covering it must have it as its first cell in that order.
        int tx = -1, ty = -1;
        for (int y = 0; y < solution_.Height() && tx < 0; ++y) {
            for (int x = 0; x < solution_.Width(); ++x) {
                if (solution_.At(x, y) != 0 && !used_[Index(x, y)]) {
                    tx = x;
                    ty = y;
                    break;
                }
            }
        }
        // Only letters have to be covered; empty cells no piece took simply stay empty.
        if (tx < 0) {
            return true;
        }
        // Every placement of a tetromino over the target, those with fewer obstacle squares
        // first, in a seeded random order among equals.
        std::vector<std::pair<int, std::vector<Cell>>> candidates;
        for (const auto& shape : PieceCutter::Shapes()) {
            // Each of the four cells is laid on the target in turn, since a piece may also reach
            // back over an empty cell before it. With target (2,1) and anchor (1,0), the shape's
            // cell (0,0) lands on (1,1).
            for (const auto& anchor : shape) {
                std::vector<Cell> cells;
                int obstacles = 0;
                bool ok = true;
                for (const auto& s : shape) {
                    const Cell c{tx - anchor.x + s.x, ty - anchor.y + s.y};
                    // The bounds test must come first: an x equal to the width would otherwise
                    // index the first cell of the next row.
                    if (!solution_.IsInside(c.x, c.y) || used_[Index(c.x, c.y)] ||
                        takenAsObstacle_.count(Index(c.x, c.y)) != 0) {
                        ok = false;
                        break;
                    }
                    if (solution_.At(c.x, c.y) == 0) {
                        ++obstacles;
                    }
                    cells.push_back(c);
                }
                // The first limit holds for this piece alone, the second for what all pieces
                // together have left.
                if (ok && obstacles <= maxObstacles_ && obstacles <= obstacleBudget_) {
                    candidates.emplace_back(obstacles, std::move(cells));
                }
            }
        }
        Shuffle(candidates, rng_);
        // The sort must be stable, or the shuffled order among equal counts would be lost.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [obstacles, cells] : candidates) {
            Take(cells, true);
            obstacleBudget_ -= obstacles;
            pieces_.push_back(CutPiece{cells});
            if (Step()) {
                return true;
            }
            // Undone in the reverse order of the choice, so the next candidate meets the state
            // this list was filtered against.
            pieces_.pop_back();
            obstacleBudget_ += obstacles;
            Take(cells, false);
            // nodes_ never goes down, so once the limit is passed each outer level stops here too
            // instead of trying its remaining candidates.
            if (nodes_ > 20000) {
                return false;
            }
        }
        // Last resort after every placement failed: the target letter itself becomes fixed. The
        // allowance is given back on failure, so another branch can spend it elsewhere.
        if (extraFixed_ > 0) {
            --extraFixed_;
            fixed_[Index(tx, ty)] = true;
            used_[Index(tx, ty)] = true;
            if (Step()) {
                return true;
            }
            fixed_[Index(tx, ty)] = false;
            used_[Index(tx, ty)] = false;
            ++extraFixed_;
        }
        return false;
    }

    // Undoing by plain erase or reset is sound because candidates never include a cell that is
    // already taken, so no other piece's cell is freed.
    void Take(const std::vector<Cell>& cells, bool take) {
        for (const auto& c : cells) {
            const auto index = Index(c.x, c.y);
            if (solution_.At(c.x, c.y) == 0) {
                if (take) {
                    takenAsObstacle_.insert(index);
                } else {
                    takenAsObstacle_.erase(index);
                }
            } else {
                used_[index] = take;
            }
        }
    }

    const LetterGrid& solution_;
    std::vector<bool> fixed_;
    // Letters already settled, whether fixed or in a piece; empty cells taken by pieces are kept
    // in takenAsObstacle_.
    std::vector<bool> used_;
    std::set<std::size_t> takenAsObstacle_;
    std::vector<CutPiece> pieces_;
    int extraFixed_;
    int maxObstacles_;
    int obstacleBudget_;
    // Counts Step() calls over the whole search, not its depth.
    int nodes_ = 0;
    // The caller's generator, advanced by each shuffle, so a later cut with it draws on from
    // there.
    std::mt19937& rng_;
};

}  // namespace

// Built on first use and shared afterwards, in a fixed order so that seeded shuffles start from
// the same list.
const std::vector<std::vector<Cell>>& PieceCutter::Shapes() {
    static const std::vector<std::vector<Cell>> shapes = [] {
        const std::vector<std::vector<Cell>> bases = {
            {{0, 0}, {1, 0}, {2, 0}, {3, 0}},  // I
            {{0, 0}, {1, 0}, {0, 1}, {1, 1}},  // O
            {{0, 0}, {1, 0}, {2, 0}, {1, 1}},  // T
            {{0, 0}, {1, 0}, {1, 1}, {2, 1}},  // S
            {{1, 0}, {2, 0}, {0, 1}, {1, 1}},  // Z
            {{0, 0}, {1, 0}, {2, 0}, {0, 1}},  // J
            {{0, 0}, {1, 0}, {2, 0}, {2, 1}},  // L
        };
        std::vector<std::vector<Cell>> all;
        // Keys are pairs because Cell has no ordering. Of the 28 turned shapes 19 remain: I, S and
        // Z give two each, O one, and T, J and L four each.
        std::set<std::vector<std::pair<int, int>>> seen;
        for (auto shape : bases) {
            for (int turn = 0; turn < 4; ++turn) {
                auto normal = Normalised(shape);
                std::vector<std::pair<int, int>> key;
                for (const auto& c : normal) {
                    key.emplace_back(c.x, c.y);
                }
                if (seen.insert(key).second) {
                    all.push_back(normal);
                }
                for (auto& c : shape) {
                    c = Cell{c.y, -c.x};
                }
            }
        }
        return all;
    }();
    return shapes;
}

// Each call searches with fresh state and a full step budget, so a failed cut can be tried again
// with the same generator and may end differently.
std::optional<Cut> PieceCutter::CutLetters(const LetterGrid& solution, std::vector<bool> fixed,
                                           int extraFixed, int maxObstaclesPerPiece,
                                           int maxObstacleSquares, std::mt19937& rng) {
    return Search(solution, std::move(fixed), extraFixed, maxObstaclesPerPiece, maxObstacleSquares,
                  rng)
        .Run();
}

}  // namespace plovets::tools
