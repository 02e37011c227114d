// Every race template.
#pragma once

#include <vector>
#include "commons/fakeracesystem/FakeRaceTemplate.h"

namespace korvel::Commons::FakeRaceSystem {

// Holds the templates as a plain list; FakeRaceSystem hands it to RaceTemplateProvider and looks
// races up there by id.
struct FakeRaceTemplateContainer {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRaceTemplateContainer";

    std::vector<FakeRaceTemplate> templates;

    template <class V>
    void Fields(V& v) {
        v("templates", templates);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
