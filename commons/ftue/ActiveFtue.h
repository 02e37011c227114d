// The flow now running, with its saved entry. Making one marks the flow's
// trigger event used.
#pragma once

#include "commons/ftue/FtueFlow.h"
#include "commons/ftue/PersistingFtueInfo.h"
#include "engine/services/DateTime.h"

namespace korvel::Commons::Ftue {

class ActiveFtue {
public:
    // `now` is the local time; `isBeingReverted` keeps the entry empty for the
    // caller to set through SetInfo.
    ActiveFtue(FtueFlow& flow, bool isBeingReverted, const engine::DateTime& now)
        : flowData(&flow), activationTime(now) {
        if (!isBeingReverted) {
            info.id = flow.id;
            info.activationTimeBinary = activationTime.ToBinary();
            info.persistingEventData.clear();
            info.completionRewardId = flow.completionRewardId;
            info.completionRewardAmount = flow.completionRewardAmount;
            info.isResumable = flow.isResumable;
        }
        flow.SetTriggered();
    }

    FtueFlow& FlowData() const { return *flowData; }
    const PersistingFtueInfo& Info() {
        info.activationTimeBinary = activationTime.ToBinary();
        return info;
    }
    void SetInfo(const PersistingFtueInfo& entry) {
        info = entry;
        activationTime = engine::DateTime::FromBinary(entry.activationTimeBinary);
    }
    bool IsCompleted() const { return isCompleted; }
    void Complete(const engine::DateTime& now) {
        isCompleted = true;
        info.completionTimeBinary = now.ToBinary();
    }

private:
    // The flow lives in the settings record, which outlives the engine.
    FtueFlow* flowData;
    engine::DateTime activationTime;
    PersistingFtueInfo info;
    bool isCompleted = false;
};

}  // namespace korvel::Commons::Ftue
