// One named pool of the game: the scene template it clones and its sizes.
#pragma once

#include <string>

#include "commons/Pool/Extendable/PoolParameters.h"

namespace korvel::Plovets::Infrastructure {

struct PoolConfig {
    static constexpr const char* TypeName = "korvel.Plovets.Infrastructure.PoolConfig";

    // The pool's key in the pool system.
    std::string name;
    // The registered scene template the pool instantiates; empty leaves the pool out.
    std::string poolTemplate;
    korvel::Commons::Pool::Extendable::PoolParameters parameters;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("template", poolTemplate);
        v("parameters", parameters);
    }
};

}  // namespace korvel::Plovets::Infrastructure
