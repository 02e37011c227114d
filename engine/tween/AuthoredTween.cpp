// Playing an authored tween and writing its property.
#include "engine/tween/AuthoredTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Moves a normalised position between 0 and 1 as time passes, eases it into a value between `from`
// and `to`, and writes that to one property of the object. Update hands each frame's time to Tick,
// which uses up the delay, advances the position and calls Apply; Finish stops the play and raises
// the event. The play methods set the shared position, direction and delay that the next Tick
// works from.
void AuthoredTween::OnEnable() {
    if (playOnEnable) {
        Restart();
    }
}

void AuthoredTween::Update() {
    Tick(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void AuthoredTween::Restart() {
    position_ = 0.0f;
    delayLeft_ = delay;
    playsDone_ = 0;
    backwards_ = false;
    yoyoReturn_ = false;
    playing_ = true;
    // Writes the start value at once, so the object already shows it while the delay runs.
    Apply();
}

// Keeps the position, the remaining delay and the count of plays done, so a paused tween resumes
// where it stopped.
void AuthoredTween::PlayForward() {
    backwards_ = false;
    yoyoReturn_ = false;
    playing_ = true;
}

void AuthoredTween::PlayBackwards() {
    backwards_ = true;
    yoyoReturn_ = false;
    delayLeft_ = 0.0f;
    playing_ = true;
}

void AuthoredTween::Complete() {
    position_ = backwards_ ? 0.0f : 1.0f;
    Apply();
    Finish();
}

void AuthoredTween::Tick(float seconds) {
    if (!playing_) {
        return;
    }
    if (delayLeft_ > 0.0f) {
        // With 0.1 s of delay left and a 0.25 s frame, the other 0.15 s goes into the play instead
        // of being lost.
        const float used = std::min(delayLeft_, seconds);
        delayLeft_ -= used;
        seconds -= used;
        if (delayLeft_ > 0.0f) {
            return;
        }
    }
    // A duration of zero or less counts as a whole play in one step, which also avoids dividing by
    // zero.
    const float step = duration > 0.0f ? seconds / duration : 1.0f;
    if (backwards_) {
        position_ = std::max(0.0f, position_ - step);
        Apply();
        if (position_ <= 0.0f) {
            Finish();
        }
        return;
    }
    float left = step;
    // A long frame may cross several loop ends; each is counted.
    while (playing_ && left > 0.0f) {
        // Distance to the end of the current play. At 0.9 with a step of 0.3, 0.1 is used up and
        // 0.2 is left: Restart continues to 0.2, Yoyo turns back to 0.8.
        const float room = yoyoReturn_ ? position_ : 1.0f - position_;
        if (left < room) {
            position_ += yoyoReturn_ ? -left : left;
            left = 0.0f;
            break;
        }
        left -= room;
        position_ = yoyoReturn_ ? 0.0f : 1.0f;
        ++playsDone_;
        // A `loops` of 0 still gives one play; a negative one never ends here.
        if (loops >= 0 && playsDone_ >= std::max(loops, 1)) {
            Apply();
            Finish();
            return;
        }
        if (loopType == LoopType::Yoyo) {
            yoyoReturn_ = !yoyoReturn_;
        } else {
            position_ = 0.0f;
        }
        if (duration <= 0.0f) {
            break;
        }
    }
    Apply();
}

void AuthoredTween::Finish() {
    // Cleared before the event, so a handler that calls Restart leaves the tween playing.
    playing_ = false;
    onComplete.Raise();
}

Vector4 AuthoredTween::ValueAt(float position) const {
    const float eased =
        curve ? curve->EvaluateNormalized(position) : Easing::Evaluate(ease, position);
    // Not clamped: an eased 1.1 between 0.8 and 1 gives 1.02, which is how overshoot reaches the
    // property.
    return from + (to - from) * eased;
}

void AuthoredTween::Apply() {
    const Vector4 v = ValueAt(position_);
    GameObject& object = gameObject();
    switch (property) {
        case TweenProperty::LocalPosition:
            transform().SetLocalPosition(Vector3(v.x, v.y, v.z));
            break;
        case TweenProperty::LocalScale:
            transform().SetLocalScale(Vector3(v.x, v.y, v.z));
            break;
        case TweenProperty::LocalEulerZ:
            transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, v.x));
            break;
        case TweenProperty::AnchoredPosition:
            // Without the needed transform type or component nothing is written, but the tween
            // still runs and completes.
            if (auto* rect = dynamic_cast<RectTransform*>(&transform())) {
                rect->SetAnchoredPosition(Vector2(v.x, v.y));
            }
            break;
        case TweenProperty::SizeDelta:
            if (auto* rect = dynamic_cast<RectTransform*>(&transform())) {
                rect->SetSizeDelta(Vector2(v.x, v.y));
            }
            break;
        case TweenProperty::CanvasGroupAlpha:
            if (auto* group = object.GetComponent<CanvasGroup>()) {
                group->SetAlpha(v.x);
            }
            break;
        case TweenProperty::GraphicColor:
            if (auto* graphic = object.GetComponent<Graphic>()) {
                graphic->SetColor(Color(v.x, v.y, v.z, v.w));
            }
            break;
        case TweenProperty::GraphicAlpha:
            if (auto* graphic = object.GetComponent<Graphic>()) {
                Color c = graphic->color();
                c.a = v.x;
                graphic->SetColor(c);
            }
            break;
        case TweenProperty::ImageFillAmount:
            if (auto* image = object.GetComponent<Image>()) {
                image->SetFillAmount(v.x);
            }
            break;
    }
}

}  // namespace engine
