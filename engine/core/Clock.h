// The frame clock owned by the engine loop: game time (scaled), real time,
// frame count. Game code reads it through the Time statics.
#pragma once

namespace engine {

class Clock {
public:
    // Longest game-time step of one frame, so a stall (a dragged window, a
    // debugger break) does not make the game jump.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Starts a new frame that follows realDeltaSeconds of real time.
    void BeginFrame(double realDeltaSeconds);

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    // Negative values are treated as 0.
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    int frameCount() const { return frameCount_; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    int frameCount_ = 0;
};

}  // namespace engine
