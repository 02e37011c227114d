// Whether the game's start-up went through. Start-up either completes or
// stops: the first failure of any wave is kept here, logged, and ends the
// run as a quit does (with nothing saved over the player's file), so the
// executable can say why and exit with a failure instead of running a frame
// loop over half-built systems.
#pragma once

#include <string>

namespace korvel::Plovets::Init {

class StartupStatus {
public:
    // Keeps the first reason, logs it as an error and asks the engine to end
    // the run after this frame; later failures are only logged.
    void Fail(const std::string& reason);

    bool Failed() const { return failed_; }
    // Why start-up stopped; empty while it has not.
    const std::string& Reason() const { return reason_; }

private:
    bool failed_ = false;
    std::string reason_;
};

}  // namespace korvel::Plovets::Init
