// List, text, id, layer, path and digest helpers.
#include <gtest/gtest.h>

#include <map>

#include "commons/utilities/Extensions/ListExtensions.h"
#include "commons/utilities/FormatUtility.h"
#include "commons/utilities/KVUtility.h"
#include "commons/utilities/LayerMask/LayerMaskPack.h"
#include "commons/utilities/Math/MathUtility.h"
#include "commons/utilities/Security/KVCipher.h"
#include "commons/utilities/TovikUtility.h"
#include "engine/services/FakeDeviceClock.h"

namespace korvel::Commons::Utility {
namespace {

using Extensions::ListExtensions;

struct V3 {
    float x = 0, y = 0, z = 0;
};

// Name lookup handed to the mask helpers. Unknown names give -1, and the mask tests depend on that
// value to see how each helper treats them.
int Layer(std::string_view name) {
    static const std::map<std::string_view, int> layers = {{"Default", 0}, {"UI", 5}, {"Top", 31}};
    auto found = layers.find(name);
    return found == layers.end() ? -1 : found->second;
}

TEST(UtilitiesTest, ListOperations) {
    std::vector<int> front{1, 2, 1}, back{1, 2, 1}, empty;
    // Both ends hold a 1, so the returned value can't tell them apart; what remains does. Pop
    // takes from the front and Eject from the back.
    EXPECT_EQ(ListExtensions::Pop(front), 1);
    EXPECT_EQ(front, (std::vector<int>{2, 1}));
    EXPECT_EQ(ListExtensions::Eject(back), 1);
    EXPECT_EQ(back, (std::vector<int>{1, 2}));
    // An empty list yields the element type's default value, not an error, so a caller who may
    // have stored zeros must check for emptiness first.
    EXPECT_EQ(ListExtensions::Pop(empty), 0);
    // The elements are joined without a separator, so {12, 3} would give the same text.
    EXPECT_EQ(ListExtensions::HashData(std::vector<int>{1, 2, 3}), "123");

    // A single element draws no random number: the sequence after it is
    // the same as after a fresh seed.
    Math::MathUtility::Seed(11);
    const int expected = Math::MathUtility::NextRandom(1000);
    Math::MathUtility::Seed(11);
    std::vector<int> one{42};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(Math::MathUtility::NextRandom(1000), expected);

    std::vector<int> many{1, 2, 3, 4, 5, 6};
    ListExtensions::Shuffle(many);
    // The shuffled order itself is not tested. Sorting it back shows that no element was lost or
    // doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(UtilitiesTest, TextChecks) {
    EXPECT_TRUE(FormatUtility::IsNullOrEmptyString("   "));
    EXPECT_FALSE(FormatUtility::IsNullOrEmptyString(" a "));
    // The text is far longer than the minimum of 3, so the blank alone makes it invalid. A length
    // equal to the minimum is accepted, as the next line shows.
    EXPECT_FALSE(FormatUtility::IsPasswordValid("long enough with a blank", 3));
    EXPECT_TRUE(FormatUtility::IsPasswordValid("secret", 6));
    // Counts UTF-16 units, not bytes or characters: 1 + 1 + 2, because the emoji needs a surrogate
    // pair. In UTF-8 the same text takes 7 bytes.
    EXPECT_EQ(FormatUtility::Utf16Length("h\xC3\xA9\xF0\x9F\x98\x80"), 4u);  // h, e-acute, emoji
    EXPECT_TRUE(FormatUtility::IsUsernameValid("abc", 3, 3));
}

TEST(UtilitiesTest, IdsAndEnums) {
    const auto local =
        engine::DateTime::FromParts(2012, 9, 5, 0, 0, 1, engine::DateTimeKind::Local);
    // The 7 and the time part are joined as text, not added: one second past midnight contributes
    // 1000 milliseconds.
    EXPECT_EQ(KVUtility::GenerateId(7, local), "71000");
    enum class Kind { Sound = 0, Music = 1 };
    EXPECT_EQ(KVUtility::ParseEnum<Kind>("mUsIc", {{"Sound", Kind::Sound}, {"Music", Kind::Music}}),
              Kind::Music);
    // The number behind a value is accepted in place of its name, and names are matched without
    // regard to case. Text that fits neither throws.
    EXPECT_EQ(KVUtility::ParseEnum<Kind>("0", {{"Sound", Kind::Sound}, {"Music", Kind::Music}}),
              Kind::Sound);
    EXPECT_THROW(KVUtility::ParseEnum<Kind>("Haptic", {{"Sound", Kind::Sound}}),
                 std::invalid_argument);
}

TEST(UtilitiesTest, LayerMasks) {
    // The -1 for "Nope" ends up as bit 31, next to bit 5 for "UI"; an unknown name is not skipped
    // here. The expected value is built unsigned because bit 31 is the sign bit.
    EXPECT_EQ(TovikUtility::ComputeLayerMask({"UI", "Nope"}, Layer),
              static_cast<std::int32_t>((1u << 5) | (1u << 31)));
    LayerMask::LayerMaskPack pack(Layer);
    pack.SetLayerMask("Top", true);
    // Bit 31 alone is the smallest 32-bit integer, and inverting it sets all the other bits, which
    // is the largest.
    EXPECT_EQ(pack.Value(), INT32_MIN);
    pack.Invert();
    EXPECT_EQ(pack.Value(), INT32_MAX);
    // Unlike the free mask function above, the pack rejects a name the lookup does not know.
    EXPECT_THROW(pack.SetLayerMask("Nope", true), std::out_of_range);
}

TEST(UtilitiesTest, ScenePathsAndGeometry) {
    EXPECT_EQ(TovikUtility::ExtractSceneNameFromPath("assets/Scenes/Main.scene"), "Main");
    EXPECT_EQ(TovikUtility::ExtractSceneNameFromPath("Main.scene"), "Main");
    // Without an extension there is no scene name at all, which is told apart from an empty name
    // by the missing optional. The folder part may be absent.
    EXPECT_EQ(TovikUtility::ExtractSceneNameFromPath("Main"), std::nullopt);
    float mu = 0;
    // Unclamped, the point would project to x = 5 at mu = 2.5, beyond the end of the segment. The
    // final true holds it to the segment, giving x = 2 and mu = 1.
    const V3 p = TovikUtility::ProjectPointOnLine(V3{5, 1, 0}, V3{0, 0, 0}, V3{2, 0, 0}, mu, true);
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(mu, 1);
    // A unit tetrahedron with outward faces.
    const std::vector<V3> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The indices are read in threes, one triangle each. A base of 1/2 and a height of 1 give 1/2
    // * 1 / 3 = 1/6.
    EXPECT_NEAR(TovikUtility::ComputeMeshVolume(corners, {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}),
                1.0f / 6.0f, 1e-6f);
}

TEST(UtilitiesTest, DigestsAndXor) {
    auto& cipher = Security::Crypto::KVCipher::Instance();
    EXPECT_EQ(cipher.DigestSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The two parts are hashed as one joined text, so the place where they were split leaves no
    // trace in the digest.
    EXPECT_EQ(cipher.DigestSha256("ab", "c"), cipher.DigestSha256("abc"));
    engine::FakeDeviceClock clock(
        engine::DateTime::FromUnixMilliseconds(1700000000123, engine::DateTimeKind::Utc));
    // The clock is fixed so that the time can be written out. The parts are separated by percent
    // signs, and the digest covers the time followed directly by the key.
    EXPECT_EQ(cipher.GenerateAuthenticityCheck("1.2", "k", clock),
              "1700000000123%1.2%" + cipher.DigestSha256("1700000000123k"));
    EXPECT_EQ(Security::Crypto::KVCipher::Xor({0x0F, 0xF0}, {0xFF, 0xFF}),
              (std::vector<std::uint8_t>{0xF0, 0x0F}));
    // Written as try and catch because the message is checked too, not just the type. The key has
    // to match the data in length; it is neither repeated nor cut.
    try {
        Security::Crypto::KVCipher::Xor({1, 2, 3}, {1, 2, 3, 4});
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Data and key length are not equal.");
    }
}

}  // namespace
}  // namespace korvel::Commons::Utility
