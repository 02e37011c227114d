// A grid index as the saved level record keeps it.
#pragma once

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

struct XYHolder {
    static constexpr const char* TypeName =
        "korvel.Plovets.CoreGameplay.Systems.LevelManagers.XYHolder";

    int x = 0;
    int y = 0;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }

    friend bool operator==(const XYHolder&, const XYHolder&) = default;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
