// A roaming character's objects.
#include "game/Metagame/Roaming/RoamingCharacterBuilder.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>

#include "commons/spline/BezierData.h"
#include "commons/spline/BezierSpline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "game/Gameflow/FtueFlow/FtueInterrupts.h"
#include "game/Metagame/Blueprint/BookstoreScene.h"

namespace korvel::Plovets::Metagame::Roaming {

namespace {

namespace Spline = korvel::Commons::Utility::Spline;

// Turns one character record into live scene objects in a single pass. The character object
// carries the RoamingEntity that moves and turns it, while a child figure holds the boxes and the
// animator, so the bob's local offset never fights the walking position. Animator triggers share
// their states' names, because the entity fires the names from the data as they stand. Path
// objects are built next and handed over in walking order, and the entity's Setup comes last
// because it reads all of this.
void AddAnimator(const RoamingCharacterData& data, engine::GameObject& figure) {
    auto& animator = figure.AddComponent<engine::Animator>();
    const float height = data.stepHeight;
    // Two steps a second give a clip of 0.5 seconds; a rate of 0 falls back to one second instead
    // of dividing by zero.
    const float steps = data.stepsPerSecond;
    // One clip of a step up and down, played as often as the steps go by.
    const float stepSeconds = steps > 0.0f ? 1.0f / steps : 1.0f;
    animator.AddState({data.walkAnimationName, stepSeconds, true, "",
                       [height](engine::GameObject& object, float t) {
                           // With a height of 0.1 the lift is 0 at t = 0, 0.1 at t = 0.5 and 0
                           // again at t = 1.
                           const float lift = height * std::abs(std::sin(std::numbers::pi_v<float> * t));
                           object.transform().SetLocalPosition({0.0f, lift, 0.0f});
                       }});
    // Clears the lift, so a figure stopped in mid-step comes back down to its feet.
    const auto stand = [](engine::GameObject& object, float) {
        object.transform().SetLocalPosition(engine::Vector3::zero());
    };
    animator.AddState({RoamingCharacterBuilder::StandingState, 0.0f, false, "", stand});
    animator.SetDefaultState(data.walkAnimationName);
    animator.AddTransition(data.walkAnimationName, "", data.walkAnimationName);
    std::set<std::string> stops;
    for (const auto& walked : data.paths) {
        for (const auto& checkpoint : walked.checkpoints) {
            // A stop name shared by several checkpoints gets one state; the walking name already
            // has its own, and an empty name gets none.
            if (!checkpoint.animationName.empty() && checkpoint.animationName != data.walkAnimationName &&
                stops.insert(checkpoint.animationName).second) {
                animator.AddState({checkpoint.animationName, 0.0f, false, "", stand});
                animator.AddTransition(checkpoint.animationName, "", checkpoint.animationName);
            }
        }
    }
}

}  // namespace

RoamingEntity& RoamingCharacterBuilder::Build(const RoamingCharacterData& data,
                                              engine::Transform& room) {
    auto& character = engine::GameObject::Create("Character " + data.name, &room);
    auto& figure = engine::GameObject::Create("Figure", &character.transform());
    for (const auto& part : data.parts) {
        (void)Blueprint::BookstoreScene::AddBox(part.name, figure.transform(), part.offset, part.size,
                                                part.colour);
    }
    AddAnimator(data, figure);

    auto& entity = character.AddComponent<RoamingEntity>();
    entity.movementSpeed = data.movementSpeed;
    entity.rotationSpeed = data.rotationSpeed;
    entity.walkAnimationName = data.walkAnimationName;
    entity.isFtueInterruptable = data.isFtueInterruptable;
    // The entity calls this just for an interruptable character, and `rest` is what sets it
    // walking.
    entity.startInterrupt = [](std::function<void()> rest) {
        Gameflow::FtueFlow::FtueInterrupts::Instance().SetBreakableInterrupt(
            Gameflow::FtueFlow::Domain::FtueInterruptTypes::RoamingEntityInterrupt, std::move(rest));
    };
    // Paths hang under the room, not the character, or they would move along with it.
    for (std::size_t p = 0; p < data.paths.size(); ++p) {
        const auto& authored = data.paths[p];
        auto& object = engine::GameObject::Create("Path " + data.name + " " + std::to_string(p), &room);
        object.transform().SetLocalPosition(authored.position);
        auto& spline = object.AddComponent<Spline::BezierSpline>();
        auto curve = std::make_shared<Spline::BezierData>();
        // One mode per anchor: 7 points make 2 curves and (7 - 1) / 3 + 1 = 3 anchors. An empty
        // list would wrap the unsigned subtraction, so the points must already be checked.
        curve->GetFrom(authored.points,
                       std::vector<Spline::BezierControlPointMode>((authored.points.size() - 1) / 3 + 1,
                                                                   Spline::BezierControlPointMode::Free),
                       false, engine::Vector3::up());
        spline.SetData(curve);
        auto& walked = object.AddComponent<RoamingEntityPath>();
        walked.path = &spline;
        walked.pathCheckPoints = authored.checkpoints;
        // List order is walking order, and the entity repeats the last path once it gets there.
        entity.data.emplace_back(&walked);
    }
    // Needs the paths and the turning speed in place: it updates the splines, then puts the
    // character at the start of the first path, facing along it.
    entity.Setup();
    return entity;
}

}  // namespace korvel::Plovets::Metagame::Roaming
