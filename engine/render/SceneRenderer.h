// Adds the world's sprites and texts to a frame, camera by camera in depth
// order: each camera draws the sprite and text renderers on the layers it
// sees, and the first camera that clears to a colour sets the background.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Camera;

class SceneRenderer {
public:
    static void AppendDraw(DrawList& list);
    // The painting position of everything a camera draws.
    static int CameraKey(const Camera& camera);
};

}  // namespace engine
