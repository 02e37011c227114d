// A surface look as plain data: a name and the flat colour a shape is
// painted with. Shared between renderers; a renderer's list refers to it.
#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

struct Material {
    std::string name;
    Color color = Color::white();
};

}  // namespace engine
