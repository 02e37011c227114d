// Placed in the bookstore scene so the meta-plugin host finds the scene's
// camera rig once the scene is loaded.
#pragma once

#include "commons/metagame/ISceneDescriptor.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreSceneDescriptor final : public engine::Component,
                                       public korvel::Commons::MetaGame::ISceneDescriptor {
public:
    void SetCamera(BookstoreCamera* rig) { camera = rig; }
    korvel::Commons::MetaGame::IMetaCameraController* CameraController() const override {
        return camera.Get();
    }

private:
    engine::Handle<BookstoreCamera> camera;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
