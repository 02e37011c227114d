// Keeps tutorial targets glued to the current stage's pieces while a level is
// loaded: target i stands on the i-th piece still waiting in the staging band
// and goal target i on the grid cell that piece belongs on. Targets without a
// piece are hidden.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Elements/Ftue/FtueTarget.h"

namespace korvel::Plovets::UI::Elements::Ftue {

class BlockTracker final : public engine::Component {
public:
    struct TrackedPiece {
        // World points of the piece's middle and of its place on the grid.
        engine::Vector3 position;
        engine::Vector3 goal;
    };
    // The stage's waiting pieces in order; none when no level is loaded.
    using PieceSource = std::function<std::optional<std::vector<TrackedPiece>>()>;

    // Authored.
    engine::Vector2 offset;
    std::vector<engine::Handle<FtueTarget>> targets;
    std::vector<engine::Handle<FtueTarget>> goalTargets;

    void SetPieceSource(PieceSource source) { pieces_ = std::move(source); }
    void Activate(engine::Canvas* canvas);
    void Deactivate();
    [[nodiscard]] bool IsTracking() const { return isTrackingActive; }
    // One tracking step; Update runs it every frame.
    void Track();

protected:
    void Update() override { Track(); }

private:
    [[nodiscard]] engine::Vector3 ToCanvas(engine::Vector3 world) const;
    static void Place(FtueTarget* target, const engine::Vector3* point);

    PieceSource pieces_;
    engine::Handle<engine::Canvas> canvas_;
    bool isTrackingActive = false;
};

}  // namespace korvel::Plovets::UI::Elements::Ftue
