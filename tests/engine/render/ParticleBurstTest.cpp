// Particle bursts: their motion under gravity with fading, their drawing on the UI and in the
// world, their removal once the last particle dies, and the checks on their settings.
#include "engine/render/ParticleBurst.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/WorldParticleBurst.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiParticleBurst.h"

namespace engine::testing {
namespace {

// Checks particle bursts from settings to screen. Straight gives settings for particles that fly
// straight up, and each test changes only what it needs. The first test steps a ParticleBurst by
// hand; the next two play a burst on a canvas and in the world, run frames and look up what was
// drawn by the burst's name. The last one breaks one setting at a time and reads the error.
ParticleBurstSettings Straight(int count) {
    ParticleBurstSettings s;
    s.count = count;
    s.lifetime = 1.0f;
    // Equal speed limits, together with the zero spread below, leave nothing to chance in the
    // motion, so heights can be worked out by hand.
    s.minSpeed = s.maxSpeed = 100.0f;
    s.direction = 90.0f;
    s.spread = 0.0f;
    s.gravity = 200.0f;
    s.startSize = 10.0f;
    s.endSize = 0.0f;
    s.colors = {Color::red(), Color::blue()};
    return s;
}

TEST(ParticleBurstMotion, ParticlesRiseSlowUnderGravityShrinkFadeAndEnd) {
    Random::InitState(7);
    ParticleBurst burst(Straight(4));
    ASSERT_EQ(burst.Particles().size(), 4u);
    // Colours are dealt out in list order: the first particle gets the first colour, the second
    // the next.
    EXPECT_EQ(burst.Particles()[0].color, Color::red());
    EXPECT_EQ(burst.Particles()[1].color, Color::blue());
    for (int i = 0; i < 5; ++i)
        burst.Update(0.1f);
    // Semi-implicit steps of 0.1 s: speeds 80, 60, 40, 20, 0 -> 20 units up.
    EXPECT_NEAR(burst.Particles()[0].position.y, 20.0f, 1e-3f);
    EXPECT_NEAR(burst.Particles()[0].position.x, 0.0f, 1e-3f);
    // Half of the one-second life has passed, so the size is halfway from 10 to 0 and the alpha
    // halfway from 1 to 0.
    EXPECT_NEAR(burst.Size(), 5.0f, 1e-3f);
    EXPECT_NEAR(burst.Alpha(), 0.5f, 1e-3f);
    EXPECT_FALSE(burst.Done());
    for (int i = 0; i < 5; ++i)
        burst.Update(0.1f);
    // Ten steps of 0.1 s use up the lifetime. The burst then reports that it is done and also
    // drops its particles.
    EXPECT_TRUE(burst.Done());
    EXPECT_TRUE(burst.Particles().empty());
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ParticleBurstDrawTest : public UiFixture {};

TEST_F(ParticleBurstDrawTest, AUiBurstIsDrawnAroundItsPlaceAndGoesAtTheEndOfItsLastFrame) {
    GameObject& canvas = UiFactory::CreateCanvas("Canvas", Vector2(360, 640));
    ParticleBurstSettings s = Straight(3);
    s.unscaledTime = true;
    UiParticleBurst& burst =
        UiParticleBurst::Play(canvas.transform(), s, Vector2(0, 0), "Confetti");
    // The burst removes its own object at the end, which leaves the reference above dangling. The
    // handle can still be asked, and gives null once the object is gone.
    Handle<GameObject> object = &burst.gameObject();
    Step();
    const auto drawn = platform_.lastFrame().FindByName("Confetti");
    ASSERT_EQ(drawn.size(), 3u);
    // Above the middle of the screen (180, 320), a little smaller than at the start.
    EXPECT_NEAR(drawn[0]->rect.x + drawn[0]->rect.width * 0.5f, 180.0f, 0.5f);
    // Screen y grows downward while a particle's y grows upward, so a risen particle has a smaller
    // y than the middle.
    EXPECT_LT(drawn[0]->rect.y + drawn[0]->rect.height * 0.5f, 320.0f);
    EXPECT_LT(drawn[0]->rect.width, 10.0f);
    EXPECT_LT(drawn[0]->color.a, 255);
    // With the step before, this makes 59 frames, at 1/60 s each just short of the one-second
    // lifetime. The three frames that follow carry it past the end.
    Step(58);
    EXPECT_TRUE(object.Get() != nullptr) << "still flying before its second is up";
    Step(3);
    EXPECT_TRUE(object.Get() == nullptr) << "gone once its particles died";
    EXPECT_TRUE(platform_.lastFrame().FindByName("Confetti").empty());
}

TEST_F(ParticleBurstDrawTest, AWorldBurstIsDrawnInWorldUnitsByTheCamera) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.transform().SetPosition(Vector3(0, 0, -10));
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);  // 64 pixels a unit
    ParticleBurstSettings s = Straight(2);
    // Without speed, gravity, shrinking or fading, the first frame shows the particles exactly
    // where and as large as they were set, however long that frame is.
    s.minSpeed = s.maxSpeed = 0.0f;
    s.gravity = 0.0f;
    s.startSize = s.endSize = 0.5f;
    s.fadeOut = false;
    WorldParticleBurst::Play(s, Vector3(1, 0, 0), "Sparks");
    Step();
    const auto drawn = platform_.lastFrame().FindByName("Sparks");
    ASSERT_EQ(drawn.size(), 2u);
    // The orthographic size is half the view's height, so 10 units fill 640 rows. Half a unit is
    // then 32 pixels.
    EXPECT_NEAR(drawn[0]->rect.width, 32.0f, 0.01f);
    // The rectangle starts at its left edge, so half the width is added to reach the centre: one
    // unit right of the middle is 180 + 64 = 244.
    EXPECT_NEAR(drawn[0]->rect.x + 16.0f, 180.0f + 64.0f, 0.01f);
    EXPECT_NEAR(drawn[0]->rect.y + 16.0f, 320.0f, 0.01f);
}

TEST(ParticleBurstSettingsCheck, BadValuesNameTheFileAndTheField) {
    // The lambdas capture nothing, so they convert to plain function pointers and the cases fit in
    // a simple table.
    const struct {
        void (*edit)(ParticleBurstSettings&);
        const char* field;
    } cases[] = {
        {[](ParticleBurstSettings& s) { s.count = -1; }, "burst.count"},
        {[](ParticleBurstSettings& s) { s.count = 501; }, "burst.count"},
        {[](ParticleBurstSettings& s) { s.lifetime = 0.0f; }, "burst.lifetime"},
        {[](ParticleBurstSettings& s) { s.maxSpeed = 1.0f, s.minSpeed = 2.0f; }, "burst.maxSpeed"},
        {[](ParticleBurstSettings& s) { s.endSize = -1.0f; }, "burst.endSize"},
        {[](ParticleBurstSettings& s) { s.colors.clear(); }, "burst.colors"},
        {[](ParticleBurstSettings& s) { s.shape = "Star"; }, "burst.shape"},
    };
    // The unchanged settings must pass first; otherwise a case could fail for a reason other than
    // its own edit.
    Straight(1).Check("Fx.json", "burst");
    for (const auto& c : cases) {
        // Fresh settings for each case keep one bad value from leaking into the next.
        ParticleBurstSettings s = Straight(1);
        c.edit(s);
        try {
            s.Check("Fx.json", "burst");
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const SettingsError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("Fx.json"), std::string::npos) << what;
            // The field is looked for with its path, such as "burst.count", which begins with the
            // name handed to Check.
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace engine::testing
