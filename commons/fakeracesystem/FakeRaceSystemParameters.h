// Settings record of the race: the template offered first, every template,
// and the simulated opponents.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/fakeracesystem/FakeRaceAIParameters.h"
#include "commons/fakeracesystem/FakeRaceTemplateContainer.h"

namespace korvel::Commons::FakeRaceSystem {

class FakeRaceSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.FakeRaceSystem.FakeRaceSystemParameters";

    std::string initialRaceTemplateId = "Standard_Race";
    FakeRaceTemplateContainer raceTemplates;
    FakeRaceAIParameters aiParameters;

    template <class V>
    void Fields(V& v) {
        v("initialRaceTemplateId", initialRaceTemplateId);
        v("raceTemplates", raceTemplates);
        v("aiParameters", aiParameters);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
