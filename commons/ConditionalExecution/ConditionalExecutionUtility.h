// The process-wide holder of the conditional-execution registry, which
// exists once a manager has registered.
#pragma once

#include <memory>

#include "commons/ConditionalExecution/ConditionalExecutionRegistry.h"
#include "commons/Singletons/GenericSingleton.h"

namespace korvel::Commons::ConditionalExecution {

class ConditionalExecutionUtility final
    : public Singletons::GenericSingleton<ConditionalExecutionUtility> {
public:
    // True for the first manager, which creates the registry; false later.
    bool RegisterManager() {
        if (isInitialized_) {
            return false;
        }
        registry_ = std::make_unique<ConditionalExecutionRegistry>();
        isInitialized_ = true;
        return true;
    }
    void UpdateFrame() {
        if (isInitialized_) {
            registry_->UpdateFrame();
        }
    }
    void UpdateFixedFrame() {
        if (isInitialized_) {
            registry_->UpdateFixFrame();
        }
    }
    // Nothing until a manager has registered.
    ConditionalExecutionRegistry* Registry() { return registry_.get(); }

private:
    friend class Singletons::GenericSingleton<ConditionalExecutionUtility>;
    ConditionalExecutionUtility() = default;

    bool isInitialized_ = false;
    std::unique_ptr<ConditionalExecutionRegistry> registry_;
};

}  // namespace korvel::Commons::ConditionalExecution
