// The smoothed frame time and rate, as the on-screen label of a developer build shows them.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace korvel::Commons::Utility {

class FPSDisplay final : public engine::Component {
public:
    struct Label {
        std::string text;
        engine::Rect rect;
        engine::Color color;
        int fontSize = 0;
    };

    // deltaTime += (unscaled frame time - deltaTime) * 0.1.
    void Update() override;
    void Step(float unscaledDeltaTime);
    // "{ms:0.0} ms ({fps:0.} fps)", dark blue, upper left, a font of 2% of the screen height,
    // in the band from y 100 across the screen.
    [[nodiscard]] Label CurrentLabel(int screenWidth, int screenHeight) const;
    [[nodiscard]] float SmoothedDeltaTime() const { return deltaTime; }

private:
    float deltaTime = 0.0f;
};

}  // namespace korvel::Commons::Utility
