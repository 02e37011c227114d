// A class the host created by name that does not fulfil the contract its
// setting names it for.
#pragma once

#include <stdexcept>
#include <string>

namespace korvel::Commons::MetaGame {

class MetaPluginCastError : public std::runtime_error {
public:
    explicit MetaPluginCastError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace korvel::Commons::MetaGame
