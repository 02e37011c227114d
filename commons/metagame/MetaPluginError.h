// The host's configuration and scene set-up failures: a plugin class that
// cannot be found, a scene without what the plugin needs.
#pragma once

#include <stdexcept>
#include <string>

namespace korvel::Commons::MetaGame {

class MetaPluginError : public std::runtime_error {
public:
    explicit MetaPluginError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace korvel::Commons::MetaGame
