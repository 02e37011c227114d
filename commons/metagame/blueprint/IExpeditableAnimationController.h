// Something whose running item animations can be finished at once.
#pragma once

namespace korvel::Commons::MetaGame::Blueprint {

class IExpeditableAnimationController {
public:
    virtual ~IExpeditableAnimationController() = default;
    virtual void Expedite() = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
