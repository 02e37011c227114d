// One registered developer test device: whose it is and its advertising ids.
#pragma once

#include <string>

namespace korvel::Plovets::Infrastructure {

struct DeviceAdvIDHolder {
    static constexpr const char* TypeName = "korvel.Plovets.Infrastructure.DeviceAdvIDHolder";

    std::string user;
    // The other mobile platform's id; not compared.
    std::string idfa;
    std::string aaid;

    template <class V>
    void Fields(V& v) {
        v("user", user);
        v("idfa", idfa);
        v("aaid", aaid);
    }
};

}  // namespace korvel::Plovets::Infrastructure
