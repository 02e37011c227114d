// Payloads of effect events: every payload is a small record marked as one.
#pragma once

namespace korvel::Commons::Fx {

struct FxArguments {
    // The marker every payload carries; a listener may get none.
    struct IEventArgs {
        virtual ~IEventArgs() = default;
    };
};

}  // namespace korvel::Commons::Fx
