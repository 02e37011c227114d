// What the lives popup needs of the reward feedback: show lives just gained
// (flying hearts to the top bar).
#pragma once

namespace korvel::Plovets::UI::Views {

class ILivesFeedback {
public:
    virtual ~ILivesFeedback() = default;
    virtual void LivesReceived(int amount) = 0;
};

}  // namespace korvel::Plovets::UI::Views
