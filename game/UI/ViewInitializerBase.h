// The UI layer's start-up hook, a scene component: the start wave asks it to
// create the UI roots, and the main-scene wave tells it the UI scene is ready.
#pragma once

#include "engine/core/Component.h"

namespace korvel::Plovets::UI {

class ViewInitializerBase : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void SetMenuSceneReady() = 0;
};

}  // namespace korvel::Plovets::UI
