// The contract of an outside-service wrapper: it receives its settings
// record, then is started and reports, once, that it is ready.
#pragma once

#include <functional>
#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Support {

class ISupportSystem {
public:
    using OnDone = std::function<void(ISupportSystem&)>;

    virtual ~ISupportSystem() = default;
    // Called at most once, right before Init, when the entry has a record.
    virtual void SetParameters(const std::shared_ptr<ISystemParameters>& parameterHolder) = 0;
    // Starts the wrapper; it calls onDone(*this) when ready, inside Init or
    // later from a callback or a frame poll.
    virtual void Init(OnDone onDone) = 0;
};

}  // namespace korvel::Commons::Support
