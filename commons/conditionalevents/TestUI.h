// A scene component for trying conditional events by hand: a slider and a
// text field. TestAction raises OnEventOccured with the slider's value, and
// a slider change shows its value in the text field.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Test {

class TestUI : public engine::Component {
public:
    static inline engine::Event<float> OnEventOccured;

    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> text;

    void Start() override {
        if (auto* s = slider.Get()) {
            sliderChanged_ = s->onValueChanged.SubscribeScoped(
                [this](float value) { OnSliderValueChanged(value); });
        }
    }
    void TestAction() {
        if (auto* s = slider.Get()) {
            OnEventOccured.Raise(s->value());
        }
    }
    void OnSliderValueChanged(float value) {
        if (auto* t = text.Get()) {
            t->SetText(std::to_string(value));
        }
    }

private:
    engine::Subscription sliderChanged_;
};

}  // namespace Test
