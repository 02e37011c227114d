// The simulated opponents by name and their groups; a race's opponents are
// the group chosen by how many races the player has won (none: the first
// group, one: the second, more: the third).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "commons/fakeracesystem/FakeRaceAIParameters.h"
#include "commons/fakeracesystem/FakeRacePersistenceController.h"

namespace korvel::Commons::FakeRaceSystem {

class FakeRaceAIProvider {
public:
    static constexpr const char* kOpponentsInvalid = "AI opponent parameters not valid.";
    static constexpr const char* kGroupsInvalid = "AI groups not valid.";

    FakeRaceAIProvider(const FakeRaceAIParameters& parameters,
                       const FakeRacePersistenceController& persistence)
        : parameters_(parameters), persistence_(persistence) {}

    // Indexes both lists; a repeated name is logged and the first one kept.
    void Setup();
    const FakeRaceAIGroup* GetAIGroupById(const std::string& groupName) const;
    // The chosen group's opponents in group order; unknown names are left out.
    std::vector<FakeRaceAIProperties> GetAIOpponents() const;
    const FakeRaceAIProperties* GetAIById(const std::string& participantId) const;

private:
    const FakeRaceAIParameters& parameters_;
    const FakeRacePersistenceController& persistence_;
    std::map<std::string, const FakeRaceAIGroup*> groups_;
    std::map<std::string, const FakeRaceAIProperties*> opponents_;
};

}  // namespace korvel::Commons::FakeRaceSystem
