// A reference to a library entry by its name.
#pragma once

#include <string>

namespace korvel::Commons::Fx {

struct ClipIdHolder {
    std::string name;

    template <class V>
    void Fields(V& v) {
        v("name", name);
    }
    [[nodiscard]] bool IsSet() const { return !name.empty(); }
};

}  // namespace korvel::Commons::Fx
