// The start-up check of the foundation's records and the dictionary build.
#include "commons/SystemParameters/BaseGameInitializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/Levels/ILevelWorldParameters.h"

namespace korvel::Commons {
namespace {

// Checks the start-up validation of the parameter records and the building of the dictionary that
// holds them by id. The test initializer begins with records that pass, so a fault case has to
// spoil little and can then demand an error that names the exact field. Game records enter through
// a replaceable callback, which lets a test choose the ids that are added beside those of the
// foundation.
class WorldParameters final : public ISystemParameters, public Levels::ILevelWorldParameters {
public:
    void Initialize() override {}
    std::string GetSceneName(int) override { return "Level"; }
};

// Good enough as a game record, but it lacks the world interface and so is refused as the level's
// world record.
class OtherRecord final : public ISystemParameters {};

class TestInitializer final : public BaseGameInitializer {
public:
    // The default field values pass the check once a world record is set, so a test changes just
    // the field it is about.
    TestInitializer() {
        levelSystemParameters = std::make_shared<Levels::LevelSystemParameters>();
        levelSystemParameters->levelWorldParameters = std::make_shared<WorldParameters>();
        currencySystemParameters = std::make_shared<Currency::CurrencySystemParameters>();
    }
    std::function<void(SystemParameterDictionary&)> addGameParameters;

protected:
    void AddGameSpecificParameters(SystemParameterDictionary& gameSystemArgs) override {
        // Calling an empty std::function throws, so a test that sets no callback simply adds
        // nothing.
        if (addGameParameters) {
            addGameParameters(gameSystemArgs);
        }
    }
};

// One way to spoil a valid initializer, with the parameter name the error must carry and the kind
// of exception expected.
struct FaultCase {
    const char* name;
    std::function<void(TestInitializer&)> spoil;
    const char* paramName;
    // Plain stands for an ArgumentException that is neither the null nor the out-of-range
    // subclass.
    enum { Null, OutOfRange, Plain } kind;
};

TEST(BaseGameInitializerTest, ReportsTheFirstBadFieldByName) {
    const std::vector<FaultCase> cases = {
        {"level type empty",
         [](TestInitializer& i) {
             i.levelSystemParameters->levelTypeName.clear();
             i.levelSystemParameters->levelWorldTypeName.clear();  // reported second, never
         },
         "LevelSystemParameters.LevelTypeName", FaultCase::Null},
        {"world type empty",
         [](TestInitializer& i) { i.levelSystemParameters->levelWorldTypeName.clear(); },
         "LevelSystemParameters.LevelWorldTypeName", FaultCase::Null},
        {"success delay negative",
         [](TestInitializer& i) { i.levelSystemParameters->levelSuccessSignalDelay = -0.1f; },
         "LevelSystemParameters.LevelSuccessSignalDelay", FaultCase::OutOfRange},
        {"failure delay negative",
         [](TestInitializer& i) { i.levelSystemParameters->levelFailureSignalDelay = -1.0f; },
         "LevelSystemParameters.LevelFailureSignalDelay", FaultCase::OutOfRange},
        {"world record of another type",
         [](TestInitializer& i) {
             // The pointer is set but the record does not implement the world interface, so the
             // error is of the plain kind and not the null one.
             i.levelSystemParameters->levelWorldParameters = std::make_shared<OtherRecord>();
         },
         "LevelSystemParameters.LevelWorldParameters", FaultCase::Plain},
        {"negative starting currency",
         [](TestInitializer& i) { i.currencySystemParameters->startingSoftCurrencyAmount = -1; },
         "CurrencySystemParameters.StartingSoftCurrencyAmount", FaultCase::OutOfRange},
        {"missing level record", [](TestInitializer& i) { i.levelSystemParameters.reset(); },
         "LevelSystemParameters", FaultCase::Null},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new initializer for each case keeps one fault from carrying over into the next.
        TestInitializer initializer;
        c.spoil(initializer);
        try {
            initializer.CheckCommonParametersValidity();
            ADD_FAILURE() << "no error";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), c.paramName);
            // Both casts are compared with the expected kind, so a wrong subclass fails as surely
            // as a missing one; a plain case must match neither.
            EXPECT_EQ(dynamic_cast<const ArgumentNullException*>(&e) != nullptr,
                      c.kind == FaultCase::Null);
            EXPECT_EQ(dynamic_cast<const ArgumentOutOfRangeException*>(&e) != nullptr,
                      c.kind == FaultCase::OutOfRange);
        }
        // The spoiled state stays in place. One case has no level record at all, so the flag has
        // to be tested before the records are read.
        initializer.willValidate = false;
        EXPECT_NO_THROW(initializer.CheckCommonParametersValidity());
    }
}

TEST(BaseGameInitializerTest, AcceptsZeroDelaysAndZeroCurrency) {
    TestInitializer initializer;
    // Zero is the lowest delay accepted; -0.1 is refused in the cases above.
    initializer.levelSystemParameters->levelSuccessSignalDelay = 0.0f;
    // A comparison of NaN with zero is false, so it does not count as negative and the check
    // accepts it.
    initializer.levelSystemParameters->levelFailureSignalDelay = std::nanf("");
    initializer.currencySystemParameters->startingSoftCurrencyAmount = 0;
    EXPECT_NO_THROW(initializer.CheckCommonParametersValidity());
}

TEST(BaseGameInitializerTest, BuildsTheDictionaryAndRefusesARepeatedId) {
    TestInitializer initializer;
    auto game = std::make_shared<OtherRecord>();
    initializer.addGameParameters = [&](SystemParameterDictionary& d) { d.Add(1, game); };
    auto dictionary = initializer.SetupGameParameters();
    // One game record and the two of the foundation make three.
    EXPECT_EQ(dictionary.Count(), 3u);
    EXPECT_EQ(dictionary.At(1), game);
    EXPECT_EQ(dictionary.Find<Levels::LevelSystemParameters>(10000),
              initializer.levelSystemParameters);
    // Id 10001 is taken, as the refusal below shows, but by a record of another type; Find answers
    // null for that, while At throws for an id that is absent.
    EXPECT_EQ(dictionary.Find<Levels::LevelSystemParameters>(10001), nullptr);
    EXPECT_THROW(dictionary.At(2), std::out_of_range);

    // This id already belongs to a foundation record, and the clash must throw instead of
    // replacing the record.
    initializer.addGameParameters = [&](SystemParameterDictionary& d) { d.Add(10001, game); };
    EXPECT_THROW(initializer.SetupGameParameters(), std::invalid_argument);
}

}  // namespace
}  // namespace korvel::Commons
