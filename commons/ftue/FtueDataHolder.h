// The authored tutorial flows, in authoring order.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "commons/ftue/FtueFlow.h"

namespace korvel::Commons::Ftue {

struct FtueDataHolder {
    std::vector<FtueFlow> ftueElements;

    template <class V>
    void Fields(V& v) {
        v("ftueElements", ftueElements);
    }

    std::vector<FtueFlow>& FtueElements() { return ftueElements; }
    const std::vector<FtueFlow>& FtueElements() const { return ftueElements; }

    // The first flow with exactly this id; none throws std::runtime_error.
    FtueFlow& GetFtueById(const std::string& id) {
        for (auto& flow : ftueElements) {
            if (flow.id == id) {
                return flow;
            }
        }
        throw std::runtime_error("Ftue named " + id + " couldn't be found.");
    }
};

}  // namespace korvel::Commons::Ftue
