// The race templates by name.
#pragma once

#include <map>
#include <string>

#include "commons/fakeracesystem/FakeRaceTemplateContainer.h"

namespace korvel::Commons::FakeRaceSystem {

// Indexes the container's templates by name for lookup by id. The map points into the container
// instead of copying, so the container must outlive the provider and its templates must stay in
// place.
class RaceTemplateProvider {
public:
    explicit RaceTemplateProvider(const FakeRaceTemplateContainer& container) {
        for (const FakeRaceTemplate& raceTemplate : container.templates) {
            // emplace does not overwrite, so of two templates with the same name the first stays.
            templates_.emplace(raceTemplate.parameters.name, &raceTemplate);
        }
    }

    // Null for an unknown id.
    const FakeRaceTemplate* GetTemplate(const std::string& id) const {
        const auto found = templates_.find(id);
        return found != templates_.end() ? found->second : nullptr;
    }

private:
    std::map<std::string, const FakeRaceTemplate*> templates_;
};

}  // namespace korvel::Commons::FakeRaceSystem
