// Told the player's A/B test group when it is first known or changes.
#pragma once

#include <string>

namespace korvel::Plovets::Infrastructure::Interfaces {

class IABTestAssignmentListener {
public:
    virtual ~IABTestAssignmentListener() = default;
    virtual void ABTestGroupAssignedTo(const std::string& abTestGroupId) = 0;
    virtual void ABTestGroudChangedFrom(const std::string& oldAbTestGroup,
                                        const std::string& toAbTestGroup) = 0;
};

}  // namespace korvel::Plovets::Infrastructure::Interfaces
