// The meta camera's authored settings, handed to the camera when the
// bookstore scene runs. The camera's moves are its own business; the plugin
// only passes them on.
#pragma once

namespace korvel::Commons::MetaGame::Blueprint {

struct CameraSettings {
    float defaultZoom = 1.0f;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
