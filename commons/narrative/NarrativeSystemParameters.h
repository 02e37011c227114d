// Settings record of the narrative dialogs. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Narrative {

class NarrativeSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Narrative.NarrativeSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::Narrative
