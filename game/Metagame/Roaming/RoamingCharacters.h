// The bookstore's roaming characters as authored data: each one's section,
// its walking and turning speeds, its animation names, its figure (boxes
// standing on its feet, in its own axes: z is forward) and its paths, each a
// chain of cubic Bezier curves in the section's axes with the stops along it.
#pragma once

#include <string>
#include <vector>

#include "commons/spline/BezierControlPointMode.h"
#include "engine/math/Vector3.h"
#include "game/Metagame/Blueprint/BookstoreLayout.h"
#include "game/Metagame/Roaming/PathCheckpoint.h"

namespace korvel::Plovets::Metagame::Roaming {

struct RoamingPathData {
    // Where the path object stands, relative to the section's origin.
    engine::Vector3 position;
    // 3k+1 control points (anchors and handles), relative to `position`.
    std::vector<engine::Vector3> points;
    std::vector<PathCheckpoint> checkpoints;
    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("points", points);
        v("checkpoints", checkpoints);
    }
};

struct RoamingCharacterData {
    std::string name;
    std::string section;  // a section id of the layout
    float movementSpeed = 0.0f;
    float rotationSpeed = 5.0f;
    std::string walkAnimationName = "Walking";
    bool isFtueInterruptable = false;
    // How high the figure bobs while walking, and how many steps a second.
    float stepHeight = 0.0f;
    float stepsPerSecond = 0.0f;
    std::vector<Blueprint::LayoutDecor> parts;
    std::vector<RoamingPathData> paths;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("section", section);
        v("movementSpeed", movementSpeed);
        v("rotationSpeed", rotationSpeed);
        v("walkAnimationName", walkAnimationName);
        v("isFtueInterruptable", isFtueInterruptable);
        v("stepHeight", stepHeight);
        v("stepsPerSecond", stepsPerSecond);
        v("parts", parts);
        v("paths", paths);
    }
};

struct RoamingCharacters {
    std::vector<RoamingCharacterData> characters;
    template <class V>
    void Fields(V& v) {
        v("characters", characters);
    }
};

}  // namespace korvel::Plovets::Metagame::Roaming
