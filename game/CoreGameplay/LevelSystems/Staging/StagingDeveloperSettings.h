// The live-tunable developer offsets (percent) of the staging area within the play area.
// Until the developer settings system is wired these are handed in directly; the defaults put
// the staging band below the grid.
#pragma once

#include "game/Data/AreaOffsetHolder.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging {

struct StagingDeveloperSettings {
    float pvTopOffset = 66.0f;
    float pvBottomOffset = 4.0f;
    float pvLeftOffset = 5.0f;
    float pvRightOffset = 5.0f;

    Data::AreaOffsetHolder Offsets() const {
        return {pvLeftOffset, pvRightOffset, pvTopOffset, pvBottomOffset};
    }

    template <class V>
    void Fields(V& v) {
        v("pvTopOffset", pvTopOffset);
        v("pvBottomOffset", pvBottomOffset);
        v("pvLeftOffset", pvLeftOffset);
        v("pvRightOffset", pvRightOffset);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Staging
