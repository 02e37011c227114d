// A trusted clock that tests set and move by hand.
#pragma once

#include "commons/support/IRealTimeProvider.h"

namespace game_test {

// Derives all its readings from one stored time that stands still until a test moves it, so
// repeated reads agree.
class FakeRealTimeProvider final : public korvel::Commons::Support::IRealTimeProvider {
public:
    explicit FakeRealTimeProvider(engine::DateTime utcNow)
        : now(utcNow.WithKind(engine::DateTimeKind::Utc)) {}
    engine::DateTime UTCNow() const override { return now; }
    engine::DateTime UTCToday() const override { return now.Date(); }
    engine::DateTime LocalNow() const override { return now.WithKind(engine::DateTimeKind::Local); }
    engine::DateTime LocalToday() const override { return LocalNow().Date(); }

    void Advance(double seconds) { now = now.AddSeconds(seconds); }

    // Public so a test can jump to any time; a direct write skips the constructor's Utc marking.
    engine::DateTime now;
};

}  // namespace game_test
