// Settings record of the narrative dialogs: the scenes of characters and lines.
#pragma once

#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/narrative/NarrativeSceneRecord.h"

namespace korvel::Commons::Narrative {

class NarrativeSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Narrative.NarrativeSystemParameters";

    std::vector<NarrativeSceneRecord> narativeScenes;

    template <class V>
    void Fields(V& v) {
        v("narativeScenes", narativeScenes);
    }
};

}  // namespace korvel::Commons::Narrative
