// A tween set up on an object as a component, the way effects are authored:
// one property of the object (or of its UI parts) goes from `from` to `to`
// over `duration` seconds with an ease or an animation curve, after a
// delay, a number of times (loops; -1 for ever) restarting or back and forth,
// in game or real (unscaled) time. It can be restarted from the start and
// played backwards from wherever it is.
//
//   auto& pop = button.AddComponent<AuthoredTween>();
//   pop.property = TweenProperty::LocalScale;
//   pop.from = Vector4(0.8f, 0.8f, 1, 0);  pop.to = Vector4(1, 1, 1, 0);
//   pop.duration = 0.25f;  pop.ease = Ease::OutBack;
//   pop.Restart();
#pragma once

#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

namespace engine {

// What an authored tween moves. Vector values use x, y (and z); colours use
// x, y, z, w as r, g, b, a; single values use x.
enum class TweenProperty {
    LocalPosition,
    LocalScale,
    LocalEulerZ,       // degrees about the view axis
    AnchoredPosition,  // RectTransform
    SizeDelta,         // RectTransform
    CanvasGroupAlpha,  // CanvasGroup
    GraphicColor,      // Graphic (Image, Text)
    GraphicAlpha,      // Graphic, alpha only
    ImageFillAmount,   // Image
};

class AuthoredTween : public Component {
public:
    TweenProperty property = TweenProperty::LocalScale;
    Vector4 from;
    Vector4 to;
    float duration = 0.3f;
    float delay = 0.0f;
    Ease ease = Easing::Default;
    // When set, used instead of ease: progress 0..1 in, eased progress out.
    std::optional<AnimationCurve> curve;
    // Plays this many times in all (-1: for ever); each play after the
    // first restarts or, for Yoyo, runs the other way.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Counts real time, unaffected by the time scale (and by pausing it).
    bool unscaledTime = false;
    // Starts playing forwards from the start when the object is enabled.
    bool playOnEnable = false;

    // Raised when a forward play ends at `to`, or a backward play at `from`.
    Event<> onComplete;

    // From the start, forwards, with the delay.
    void Restart();
    // Forwards from where it is now.
    void PlayForward();
    // Backwards from where it is now to `from` (no delay, no loops).
    void PlayBackwards();
    void Pause() { playing_ = false; }
    // Jumps to the end of a forward play (or the start of a backward one)
    // and ends.
    void Complete();
    // Advances by seconds as a frame would (Update calls it with the frame's time).
    void Tick(float seconds);

    bool IsPlaying() const { return playing_; }
    bool IsBackwards() const { return backwards_; }
    // 0 at `from`, 1 at `to`, before easing.
    float Position() const { return position_; }
    // The property's value now, as the tween writes it.
    Vector4 ValueAt(float position) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    void Finish();

    float position_ = 0.0f;
    float delayLeft_ = 0.0f;
    int playsDone_ = 0;
    bool playing_ = false;
    bool backwards_ = false;
    // Moving towards `from` inside a Yoyo loop (not a backward play).
    bool yoyoReturn_ = false;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::TweenProperty> {
    static constexpr std::array<std::pair<engine::TweenProperty, std::string_view>, 9> values{
        {{engine::TweenProperty::LocalPosition, "LocalPosition"},
         {engine::TweenProperty::LocalScale, "LocalScale"},
         {engine::TweenProperty::LocalEulerZ, "LocalEulerZ"},
         {engine::TweenProperty::AnchoredPosition, "AnchoredPosition"},
         {engine::TweenProperty::SizeDelta, "SizeDelta"},
         {engine::TweenProperty::CanvasGroupAlpha, "CanvasGroupAlpha"},
         {engine::TweenProperty::GraphicColor, "GraphicColor"},
         {engine::TweenProperty::GraphicAlpha, "GraphicAlpha"},
         {engine::TweenProperty::ImageFillAmount, "ImageFillAmount"}}};
};
