// Remote values reach only the bound fields of listed records, with their
// type and range checked; the shipped value stays for anything refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/remoteconfig/RemoteConfigSystem.h"
#include "commons/remoteconfig/RemoteParameterSystem.h"
#include "commons/remoteconfig/TovikRemoteConfig.h"
#include "commons/support/SupportSystem.h"
#include "engine/services/FakeHttpService.h"

namespace korvel::Commons::RemoteConfig {
namespace {

// The default count of 0 differs from the 3 that BoundRecord ships, which lets a test tell a
// freshly built Nested from an untouched one.
struct Nested {
    int count = 0;
    std::string name;
    // Hands each field to the visitor by name and by reference, so the same listing serves for
    // reading and for writing. A field left out here cannot be reached by name.
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("name", name);
    }
};

// The record the table knows. Its shipped values differ from the good values sent in the tests, so
// a field that was wrongly skipped or wrongly written is noticed.
class BoundRecord final : public ISystemParameters {
public:
    int threshold = 30;
    bool active = true;
    std::string label = "shipped";
    float ratio = 0.5f;
    double precise = 1.0;  // not a remote type: never changed
    std::int64_t big = 7;
    Nested nested{3, "shipped"};
    // Listed in Fields but not in the table, which shows that being visitable is not enough for a
    // remote value to get in.
    int unbound = 11;
    template <class V>
    void Fields(V& v) {
        v("threshold", threshold);
        v("active", active);
        v("label", label);
        v("ratio", ratio);
        v("precise", precise);
        v("big", big);
        v("nested", nested);
        v("unbound", unbound);
    }
};

// Has the same field name and default as BoundRecord but is never registered, so a matching key
// alone must not change it.
class UnlistedRecord final : public ISystemParameters {
public:
    int threshold = 30;
    template <class V>
    void Fields(V& v) {
        v("threshold", threshold);
    }
};

std::shared_ptr<const RemoteTargetTable> Table() {
    auto table = std::make_shared<RemoteTargetTable>();
    // Each row gives the field's name, the name used in the remote key, whether the value is an
    // object, and the lowest and highest value allowed. The key joins the group and the remote
    // name, so threshold is read from "Utility.Threshold" and must lie within 0 to 1000. Empty
    // bounds leave only the limits of the field's own type.
    table->Register<BoundRecord>("BoundRecord", {"Utility",
                                                 0,
                                                 {{"threshold", "Threshold", false, 0.0, 1000.0},
                                                  {"active", "Active", false, {}, {}},
                                                  {"label", "Label", false, {}, {}},
                                                  {"ratio", "Ratio", false, {}, {}},
                                                  {"precise", "Precise", false, {}, {}},
                                                  {"big", "Big", false, {}, {}},
                                                  {"nested", "Nested", true, {}, {}}}});
    return table;
}

struct Fixture {
    // Built without an HTTP service, so values arrive only through Merge.
    std::shared_ptr<RemoteConfigService> service = std::make_shared<RemoteConfigService>(nullptr);
    RemoteConfFactory factory{service};
    SystemParameterDictionary args;
    // Shared with args, so the test sees changes made to the record in place.
    std::shared_ptr<BoundRecord> record = std::make_shared<BoundRecord>();

    // The order matters: the values are merged and the record is stored under id 7 before
    // Initialize, because that is when listed ids are looked up and their fields written. Values
    // merged later do not reach a record that was already applied.
    std::shared_ptr<RemoteParameterSystem> Apply(const std::string& values) {
        EXPECT_TRUE(service->Merge(values, "test"));
        args.Set(7, record);
        auto parameters = std::make_shared<RemoteSystemParameters>();
        parameters->parameterObjectsToUpdate = {7};
        auto system = RemoteParameterSystem::Create(parameters);
        system->Initialize(factory, Table(), args);
        return system;
    }
};

// Types are not converted: "12" is refused for an int, 0 for a bool and null for a string, though
// a whole number is fine for a float. Ranges are checked as well: 5000 and -1 fall outside 0 to
// 1000, 18446744073709551615 is above the int64 maximum of 9223372036854775807, and 1e300 does not
// fit a float. A key for precise or unbound changes nothing and is not reported as refused.
TEST(RemoteParameterSystemTest, GoodValuesAreSetAndBadOnesRefusedWithKeyAndField) {
    const struct {
        const char* values;
        // Checks the record after the update. For nested, an empty object changes nothing, while
        // {"name": "x"} replaces the whole value, so count drops from 3 to the default 0. One bad
        // member refuses the whole object, and name stays "shipped" too.
        std::function<bool(const BoundRecord&)> expect;
        const char* refusedKey;  // nullptr when nothing is refused
    } cases[] = {
        {R"({"Utility.Threshold": 12})", [](auto& r) { return r.threshold == 12; }, nullptr},
        {R"({"Utility.Threshold": "12"})", [](auto& r) { return r.threshold == 30; },
         "Utility.Threshold"},
        {R"({"Utility.Threshold": 1.5})", [](auto& r) { return r.threshold == 30; },
         "Utility.Threshold"},
        {R"({"Utility.Threshold": 5000})", [](auto& r) { return r.threshold == 30; },
         "Utility.Threshold"},
        {R"({"Utility.Threshold": -1})", [](auto& r) { return r.threshold == 30; },
         "Utility.Threshold"},
        {R"({"Utility.Big": 9223372036854775807})",
         [](auto& r) { return r.big == 9223372036854775807LL; }, nullptr},
        {R"({"Utility.Big": 18446744073709551615})", [](auto& r) { return r.big == 7; },
         "Utility.Big"},
        {R"({"Utility.Active": false})", [](auto& r) { return !r.active; }, nullptr},
        {R"({"Utility.Active": 0})", [](auto& r) { return r.active; }, "Utility.Active"},
        {R"({"Utility.Label": ""})", [](auto& r) { return r.label.empty(); }, nullptr},
        {R"({"Utility.Label": null})", [](auto& r) { return r.label == "shipped"; },
         "Utility.Label"},
        {R"({"Utility.Ratio": 2})", [](auto& r) { return r.ratio == 2.0f; }, nullptr},
        {R"({"Utility.Ratio": 1e300})", [](auto& r) { return r.ratio == 0.5f; },
         "Utility.Ratio"},
        {R"({"Utility.Precise": 3.0})", [](auto& r) { return r.precise == 1.0; }, nullptr},
        {R"({"Utility.unbound": 3, "unbound": 3})", [](auto& r) { return r.unbound == 11; },
         nullptr},
        {R"({"Utility.Nested": {}})", [](auto& r) { return r.nested.count == 3; }, nullptr},
        {R"({"Utility.Nested": {"name": "x"}})",
         [](auto& r) { return r.nested.count == 0 && r.nested.name == "x"; }, nullptr},
        {R"({"Utility.Nested": {"count": "x"}})",
         [](auto& r) { return r.nested.count == 3 && r.nested.name == "shipped"; },
         "Utility.Nested"},
        {R"({"Utility.Nested": [1]})", [](auto& r) { return r.nested.count == 3; },
         "Utility.Nested"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        // A new fixture for each case keeps values merged by one case out of the next.
        Fixture fixture;
        auto system = fixture.Apply(c.values);
        EXPECT_TRUE(c.expect(*fixture.record));
        // No case sends more than one bound key, so remembering a single refusal is enough.
        const RemoteFieldOutcome* refused = nullptr;
        for (const auto& outcome : system->Outcomes()) {
            if (!outcome.applied) {
                refused = &outcome;
            }
        }
        if (c.refusedKey) {
            ASSERT_NE(refused, nullptr);
            EXPECT_EQ(refused->key, c.refusedKey);
            // rfind with position 0 matches only at the start, so this checks that the field is
            // prefixed with the name given to Register.
            EXPECT_EQ(refused->field.rfind("BoundRecord.", 0), 0u);
        } else {
            EXPECT_EQ(refused, nullptr);
        }
    }
}

TEST(RemoteParameterSystemTest, RecordsOutsideTheTableAndMissingKeysAreLeftAlone) {
    Fixture fixture;
    auto system = fixture.Apply(R"({"Utility.Active": false})");
    auto unlisted = std::make_shared<UnlistedRecord>();
    fixture.service->Merge(R"({"Utility.Threshold": 1})", "test");
    // The last argument decides what happens to a record outside the table: true leaves it
    // unchanged without complaint, and false, further down, throws. Threshold is already 1 in the
    // service here, so the 30 that remains is due to the missing registration.
    system->RegisterParameterObjectForRemoteValueUpdate(unlisted, "", true);
    EXPECT_EQ(unlisted->threshold, 30);
    // The listed record was applied before the threshold arrived.
    EXPECT_EQ(fixture.record->threshold, 30);
    EXPECT_FALSE(fixture.record->active);
    EXPECT_THROW(system->RegisterParameterObjectForRemoteValueUpdate(unlisted, "", false),
                 ArgumentException);
}

TEST(RemoteParameterSystemTest, ConfigurationErrorsNameTheirSource) {
    Fixture fixture;
    try {
        (void)fixture.factory.CreateRemoteProvider("Some.Other.Provider");
        // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
        FAIL();
    } catch (const ArgumentException& error) {
        EXPECT_NE(std::string(error.what())
                      .find("[RemoteConfFactory] Error: PROVIDER_SYSTEM_TYPE_NAME is invalid."),
                  std::string::npos);
    }
    auto parameters = std::make_shared<RemoteSystemParameters>();
    // Apply was not called, so args is empty and id 99 has no record behind it. The error must
    // name the setting that holds the bad id.
    parameters->parameterObjectsToUpdate = {99};
    auto system = RemoteParameterSystem::Create(parameters);
    try {
        system->Initialize(fixture.factory, Table(), fixture.args);
        FAIL();
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "RemoteSystemParameters.parameterObjectsToUpdate");
    }
}

TEST(RemoteConfigServiceTest, LocalFileIsReadAndABrokenOneKeepsTheValues) {
    auto dir = std::filesystem::temp_directory_path() / "plovets_remote_values";
    std::filesystem::create_directories(dir);
    {
        // Each temporary stream closes at the end of its statement, so both files are complete
        // before the service reads them. The second one stops after the colon and is not valid
        // JSON.
        std::ofstream(dir / "good.json") << R"({"Utility.ABTest.GroupName": "B1"})";
        std::ofstream(dir / "bad.json") << R"({"Utility.ABTest.GroupName": )";
    }
    auto service = std::make_shared<RemoteConfigService>(nullptr);
    TovikRemoteConfig provider(service);
    service->Configure((dir / "good.json").string(), "", 20.0);
    int done = 0;
    // Subscribed before Init, because a local file is read during that call: done is already 1
    // without a frame having been raised.
    provider.OnDone().Subscribe([&] { ++done; });
    provider.Init();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(provider.GetString("Utility.ABTest.GroupName", ""), "B1");
    // "B1" is not a number, so the default of 4 comes back.
    EXPECT_EQ(provider.GetInt("Utility.ABTest.GroupName", 4), 4);

    service->Configure((dir / "bad.json").string(), "", 20.0);
    // Fetches straight through the service; the provider reads from the same one, so it would show
    // any loss of the earlier values.
    service->StartFetch();
    EXPECT_EQ(provider.GetString("Utility.ABTest.GroupName", ""), "B1");
    service->Configure((dir / "missing.json").string(), "", 20.0);
    service->StartFetch();
    EXPECT_EQ(provider.GetKeys(), std::vector<std::string>{"Utility.ABTest.GroupName"});
}

TEST(RemoteConfigServiceTest, HttpsFetchTimesOutThenTakesALateAnswer) {
    auto http = std::make_shared<engine::FakeHttpService>();
    auto service = std::make_shared<RemoteConfigService>(http);
    service->Configure("", "http://example.invalid/values.json", 5.0);
    service->StartFetch();
    // A plain http address starts no request at all.
    EXPECT_TRUE(http->Requests().empty());

    service->Configure("", "https://example.invalid/values.json", 5.0);
    TovikRemoteConfig provider(service);
    int done = 0;
    provider.OnDone().Subscribe([&] { ++done; });
    provider.Init();
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_DOUBLE_EQ(http->Requests()[0]->TimeoutSeconds(), 5.0);
    // The request's own limit of 5 seconds is handed to the HTTP service, while the provider's
    // wait is counted in frame time. After 19 frames of 1 second it is still waiting, and the 20th
    // raises done with no values loaded.
    for (int frame = 0; frame < 19; ++frame) {
        Support::SupportSystem::OnUpdateFrame.Raise(1.0f);
    }
    EXPECT_EQ(done, 0);
    Support::SupportSystem::OnUpdateFrame.Raise(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(provider.HasKey("Utility.DevMenu.Active"));
    // An answer after the wait has ended is still merged, and done is raised a second time.
    // Subscribers therefore have to cope with more than one call.
    http->Requests()[0]->Answer(R"({"Utility.DevMenu.Active": true})");
    Support::SupportSystem::OnUpdateFrame.Raise(1.0f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(provider.IsFetching());
    EXPECT_TRUE(provider.GetBool("Utility.DevMenu.Active", false));
}

TEST(RemoteConfigServiceTest, AFailedFetchKeepsTheShippedValues) {
    auto http = std::make_shared<engine::FakeHttpService>();
    auto service = std::make_shared<RemoteConfigService>(http);
    service->Configure("", "https://example.invalid/v.json", 5.0);
    auto factory = std::make_shared<RemoteConfFactory>(service);
    RemoteConfigSystem system(factory);
    int done = 0;
    system.Init([&](Support::ISupportSystem&) { ++done; });
    // Indexing the first request relies on Init having started the fetch before it returned.
    http->Requests()[0]->Answer("not json");
    // Only 0.1 seconds pass, far less than the wait in the test above, so the callback comes from
    // the unusable answer and not from running out of time.
    Support::SupportSystem::OnUpdateFrame.Raise(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(system.Provider()->GetKeys().empty());
}

}  // namespace
}  // namespace korvel::Commons::RemoteConfig
