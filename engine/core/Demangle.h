// Readable C++ type names for log lines ("korvel::Plovets::Foo", not "N6korvel...").
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledTypeName(const std::type_info& type);

}  // namespace engine
