// Runs game code called back by the framework (element hooks, callers'
// callbacks, event listeners) so that an exception it throws is logged with
// what was being called and the framework's bookkeeping goes on: nothing
// throws across the framework.
#pragma once

#include <exception>
#include <string>

#include "engine/core/Debug.h"

namespace korvel::Commons::Sorbel {

template <class F>
void SafeCall(const std::string& what, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "[Sorbel] " + what);
    } catch (...) {
        engine::Debug::LogError("[Sorbel] " + what + " threw a non-standard exception");
    }
}

}  // namespace korvel::Commons::Sorbel
