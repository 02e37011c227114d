// A position as the bookstore's saved record keeps it.
#pragma once

namespace korvel::Commons::MetaGame::Blueprint {

struct SerializableVector3 {
    static constexpr const char* TypeName =
        "korvel.Commons.Extensions.Metagame.Blueprint.Data.SerializableVector3";

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

}  // namespace korvel::Commons::MetaGame::Blueprint
