// What the bookstore scene is built of when it loads: its descriptor and
// camera rig.
#pragma once

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreScene {
public:
    BookstoreScene() = delete;
    // Creates the scene's objects; called by the scene's builder.
    static void Build();
};

}  // namespace korvel::Plovets::Metagame::Blueprint
