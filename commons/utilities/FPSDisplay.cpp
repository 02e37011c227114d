// Smoothing the frame time and wording the label.
#include "commons/utilities/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace korvel::Commons::Utility {

// Smooths the unscaled frame time a tenth of the way per frame and formats it as a label on
// request.
void FPSDisplay::Update() {
    Step(engine::Time::unscaledDeltaTime());
}

void FPSDisplay::Step(float unscaledDeltaTime) {
    // Starts from 0, so early readings run fast: a first frame of 0.02 s gives 0.002, shown as 2.0
    // ms (500 fps).
    deltaTime += (unscaledDeltaTime - deltaTime) * 0.1f;
}

FPSDisplay::Label FPSDisplay::CurrentLabel(int screenWidth, int screenHeight) const {
    Label label;
    const float ms = deltaTime * 1000.0f;
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    label.text = fmt::format("{:.1f} ms ({:.0f} fps)", ms, fps);
    // Integer division rounds down: a height of 1080 gives 21.
    label.fontSize = screenHeight * 2 / 100;
    label.rect = engine::Rect(0.0f, 100.0f, static_cast<float>(screenWidth),
                              static_cast<float>(label.fontSize));
    label.color = engine::Color(0.0f, 0.0f, 0.5f, 1.0f);
    return label;
}

}  // namespace korvel::Commons::Utility
