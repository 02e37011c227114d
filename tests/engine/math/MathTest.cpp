// Math types: the rounding rule, vector tolerances, rotations, matrices and
// colour parsing.
#include <gmock/gmock.h>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/VectorInt.h"

namespace engine {
namespace {

// Compares component by component with an absolute tolerance, and as EXPECT macros do not stop the
// test, a wrong axis does not hide the others. The tests use it for results that go through
// trigonometry, and use EXPECT_EQ where the vector's own, tighter equality is enough.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathfTest, RoundToIntSendsHalvesToEven) {
    struct Case {
        double value;
        int expected;
    };
    // A tie goes to the even neighbour, so 0.5 and -0.5 give 0 while 1.5 gives 2. The values
    // around 2.5 show that only exact halves get this treatment.
    for (auto [value, expected] :
         {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{-0.5, 0}, Case{-1.5, -2},
          Case{-2.5, -2}, Case{2.4999, 2}, Case{2.5001, 3}, Case{-2.5001, -3}, Case{7.0, 7}}) {
        EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
        // The halves are exact in float, and 2.4999 and 2.5001 stay on their own side of 2.5 after
        // narrowing, so the same answers hold.
        EXPECT_EQ(Mathf::RoundToInt(static_cast<float>(value)), expected) << value;
    }
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
}

TEST(MathfTest, ScalarHelpers) {
    // An empty range would divide by zero; the answer is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    // 15 lies at 1.5 of the range and is clamped to 1.
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 15), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // Only 1 is left to go, so a step of 3 lands on the target and not on 12.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    // The signed difference goes through 0: +20, not -340.
    EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    // 1 + 1e-7 rounds to the next float above 1, so the operands really differ.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // Zero counts as positive.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);

    // Smoothing approaches the target without passing it.
    float position = 0;
    // SmoothDamp updates this through a reference, so the same variable has to be carried from
    // step to step.
    float velocity = 0;
    float previous = 0;
    // 120 steps of 1/60 make 2 seconds, more than six times the smoothing time of 0.3.
    for (int i = 0; i < 120; ++i) {
        position = Mathf::SmoothDamp(position, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_GE(position, previous);
        EXPECT_LE(position, 10.0f);
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 0.05f);
}

TEST(VectorTest, ToleranceAndTinyNormalisation) {
    // A difference of 5e-6 still counts as equal and one of 2e-5 no longer does.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000005f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00002f));
    // A length of 1e-5 is still treated as zero, while twice that already gives a unit vector.
    EXPECT_EQ(Vector3(0.00001f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(0.00002f, 0, 0).normalized(), Vector3::right());
    EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), Vector3(4, 0, 0));
    EXPECT_NEAR(Vector3::Angle(Vector3::up(), Vector3::right()), 90.0f, 1e-4f);
}

TEST(QuaternionTest, RotationsFollowTheEngineConventions) {
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    // z is applied first, then x, then y.
    Quaternion composed =
        Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90);
    // The rightmost factor acts on a vector first, which is why the z turn stands last in the
    // product.
    EXPECT_EQ(Quaternion::Euler(90, 90, 90), composed);
    ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Inverse(Quaternion::Euler(10, 20, 30)) *
                   (Quaternion::Euler(10, 20, 30) * Vector3(1, 2, 3)),
               {1, 2, 3});
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // The x angles 300 and 280 are pitches of -60 and -80: eulerAngles() must return them in the 0
    // to 360 range. 89 comes close to the pole at 90.
    for (Vector3 e : {Vector3(0, 0, 0), Vector3(10, 20, 30), Vector3(45, 300, 10),
                      Vector3(280, 0, 90), Vector3(0, 180, 0), Vector3(89, 45, 0)}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        // Several angle triples can describe one rotation, so the rotation is compared before the
        // angles themselves.
        EXPECT_EQ(Quaternion::Euler(back), Quaternion::Euler(e)) << e.x << "," << e.y << "," << e.z;
        // The tolerance is in degrees and wide because the sine is flat near x = 90, where small
        // rounding errors become larger angle errors.
        ExpectNear(back, e, 2e-2f);
    }
}

TEST(QuaternionTest, SlerpTakesTheShortWay) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 350, 0);
    // From 10 to 350 the short way crosses 0; the long way would be halfway at 180.
    ExpectNear(Quaternion::Slerp(a, b, 0.5f).eulerAngles(), {0, 0, 0}, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);  // t is clamped
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-3f);
}

TEST(MatrixTest, TrsInverseAndPoints) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 60, 90), {2, 3, 4});
    Matrix4x4 product = m * m.inverse();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(product(i, j), i == j ? 1.0f : 0.0f, 1e-5f);
        }
    }
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({5, 6, 7})), {5, 6, 7});
    // Scale comes before translation: 1 * 2 + 1 = 3 in x.
    ExpectNear(
        Matrix4x4::TRS({1, 0, 0}, Quaternion::identity(), {2, 2, 2}).MultiplyPoint({1, 1, 1}),
        {3, 2, 2});
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse(), Matrix4x4::zero());  // singular
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f, 1e-5f);
}

TEST(ColorTest, ParsesHexForms) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // The hash is optional, letter case is free, and three or four digits are short forms. Five
    // digits, a non-hex letter and empty text give no colour.
    for (const auto& [text, expected] :
         {Case{"#FF0000", Color::red()}, Case{"00ff0080", Color(0, 1, 0, 128 / 255.0f)},
          Case{"#fff", Color::white()}, Case{"#0000", Color::clear()}, Case{"#12345", std::nullopt},
          Case{"#GG0000", std::nullopt}, Case{"", std::nullopt}}) {
        auto parsed = Color::FromHex(text);
        // A mismatch ends the test here, so *expected below is read only when it holds a colour.
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << text;
        if (parsed) {
            EXPECT_EQ(*parsed, *expected) << text;
        }
    }
    // 0.5 * 255 = 127.5 rounds to 128, which is 80 in hex.
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHex(), "FF8000FF");
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    // The two share only the line x = 10, which is not an overlap.
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    // The constructor takes a size, not a far corner: 4 - 1 = 3 wide and 6 - 2 = 4 high.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

}  // namespace
}  // namespace engine
