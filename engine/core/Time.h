// Frame timing for game code, read from the running engine's clock: deltaTime
// is game time (scaled by timeScale), unscaledDeltaTime is real time.
// Everything reads 0 (timeScale 1) when no engine is running.
#pragma once

namespace engine {

class Clock;

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    // Game seconds since start-up (sum of scaled deltas).
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    // Real seconds since start-up (headless: the sum of the fixed steps).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Frames begun since start-up; 1 during the first frame.
    static int frameCount();

    // Engine use: the clock the statics read.
    static void SetClock(Clock* clock);
};

}  // namespace engine
