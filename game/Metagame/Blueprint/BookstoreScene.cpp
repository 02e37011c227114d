// The bookstore scene's objects.
#include "game/Metagame/Blueprint/BookstoreScene.h"

#include "engine/core/GameObject.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "game/Metagame/Blueprint/BookstoreSceneDescriptor.h"

namespace korvel::Plovets::Metagame::Blueprint {

void BookstoreScene::Build() {
    auto& root = engine::GameObject::Create("Bookstore");
    auto& rig = engine::GameObject::Create("BookstoreCamera", &root.transform());
    auto& camera = rig.AddComponent<BookstoreCamera>();
    root.AddComponent<BookstoreSceneDescriptor>().SetCamera(&camera);
}

}  // namespace korvel::Plovets::Metagame::Blueprint
