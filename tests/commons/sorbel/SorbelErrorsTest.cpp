// Every error the framework reports, with its exact words, and what a
// failure leaves behind.
#include <gtest/gtest.h>

#include <functional>

#include "commons/sorbel/SorbelFixture.h"
#include "commons/sorbel/Utils/StructureErrors.h"
#include "engine/core/GameObject.h"

namespace korvel::Commons::Sorbel::testing {
namespace {

// One way to spoil otherwise valid settings. The change edits a fresh copy from Settings(), so
// cases do not affect each other.
struct StartCase {
    const char* name;
    std::function<void(UiSettings&)> change;
    const char* message;
};

// Each case runs on its own root, because a root that has been initialised refuses a second
// attempt with a different error.
TEST_F(SorbelFixture, StartUpRefusesBadSettingsWithTheirError) {
    // The two layer cases for templates need prewarming. A template's layer is looked at when an
    // instance is made, so the unprewarmed "Nowhere" template, which has no layer, passes start-up
    // in the ordinary settings.
    const StartCase cases[] = {
        {"unknown scene", [](UiSettings& s) { s.SetupParameters.UiSceneName = "Nowhere"; },
         "Scene name provided with the settings is invalid."},
        {"unknown render layer", [](UiSettings& s) { s.SetupParameters.UiLayer = "NoSuchLayer"; },
         "Layer name provided with the settings is invalid."},
        {"duplicate layer",
         [](UiSettings& s) {
             // "Popups" is already in the ordinary settings, so adding it once more is enough for
             // the duplicate.
             s.SetupParameters.UiLayers.push_back({"Popups", "", "", 0, {}});
         },
         "Layer id Popups is listed more than once in the UI settings."},
        {"duplicate element in an extension",
         [this](UiSettings& s) {
             // An empty extension slot has to be skipped, and the search must still reach the next
             // one. "Home" is repeated between the main list and an extension, so ids are unique
             // across both.
             s.extensions.push_back(std::nullopt);
             s.extensions.push_back(UiSettingExtensionBase{{Panel("Home", "Screens")}});
         },
         "ElementId Home is listed more than once in the UI settings."},
        {"prewarmed template on an unknown layer",
         [this](UiSettings& s) { s.Elements.push_back(Panel("Lost", "Attic", true)); },
         "Layer id Attic is invalid. Encountered in creation of an instance of Lost."},
        {"prewarmed template without a layer",
         [this](UiSettings& s) { s.Elements.push_back(Panel("Bare", "", true)); },
         "No layer is assigned to the Ui Element. You should at least have a default layer."},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiSettings settings = Settings();
        c.change(settings);
        Sorbel fresh;
        auto result = fresh.Initialize(settings);
        // This must stop the test on a success, since the next line reads the error.
        ASSERT_FALSE(result.IsSuccess());
        EXPECT_EQ(result.error().message(), c.message);
        // Nothing usable is left behind: every later call fails cleanly.
        EXPECT_FALSE(fresh.IsInitialized());
        auto open = fresh.Open("Home");
        ASSERT_FALSE(open.IsSuccess());
        // The query answers false on a root that was not set up, while Open reports a failure.
        EXPECT_FALSE(fresh.IsActive("Home"));
    }
}

TEST_F(SorbelFixture, TheRootIsBuiltOnce) {
    Initialize();
    // Even the same settings are refused, and the refusal leaves the first set-up working, as the
    // open below shows.
    auto again = root.Initialize(Settings());
    ASSERT_FALSE(again.IsSuccess());
    EXPECT_EQ(again.error().message(), "The UI framework is already initialised.");
    EXPECT_TRUE(root.Open("Home").IsSuccess());
}

TEST_F(SorbelFixture, AnUnknownRenderLayerStopsBeforeTheCameraIsMade) {
    UiSettings settings = Settings();
    settings.SetupParameters.UiLayer = "NoSuchLayer";
    EXPECT_FALSE(root.Initialize(settings).IsSuccess());
    // The root object is made before the render layer is checked and the camera after it, so this
    // failure leaves the first without the second.
    EXPECT_NE(engine::GameObject::Find("[UI] Sorbel_Root"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("[UI] Sorbel_Root/UI_Camera"), nullptr);
}

TEST_F(SorbelFixture, AnUnknownSceneBuildsNothing) {
    UiSettings settings = Settings();
    settings.SetupParameters.UiSceneName = "Nowhere";
    EXPECT_FALSE(root.Initialize(settings).IsSuccess());
    // The scene is checked earlier than the render layer: here not even the root object exists.
    EXPECT_EQ(engine::GameObject::Find("[UI] Sorbel_Root"), nullptr);
}

// One failing call on a running root, given as text so that the cases can mix results of different
// types.
struct CallCase {
    const char* name;
    std::function<std::string(Sorbel&)> call;
    const char* message;
};

// An unexpected success becomes "ok", which shows up as a plain mismatch against the expected
// message.
std::string ErrorOf(const UiResult<UiError>& result) {
    return result.IsSuccess() ? "ok" : result.error().message();
}
std::string ErrorOf(const ElementResult& result) {
    return result.IsSuccess() ? "ok" : result.error().message();
}

// All cases share one root and run in order, so each sees what the earlier ones left. "Home" is
// still closed at its close case because the open on "Attic" failed.
TEST_F(SorbelFixture, OperationsReportTheirErrorsInTheirExactWords) {
    Initialize();
    auto listener = std::make_shared<JournalListener>(journal);
    const CallCase cases[] = {
        {"open of an unknown id", [](Sorbel& r) { return ErrorOf(r.Open("Ghost")); },
         "ElementId Ghost is invalid. (Layer Id:"},
        {"open on an unknown layer", [](Sorbel& r) { return ErrorOf(r.Open("Home", "Attic")); },
         "Layer id Attic is invalid. Encountered in creation of an instance of Home."},
        {"open of a template without a layer", [](Sorbel& r) { return ErrorOf(r.Open("Nowhere")); },
         "No layer is assigned to the Ui Element. You should at least have a default layer."},
        {"close of an id that is not open", [](Sorbel& r) { return ErrorOf(r.Close("Home")); },
         "ElementId Home is not active. Cannot close."},
        {"close of a multi-index that is not open",
         [](Sorbel& r) {
             (void)r.Open("Popup");
             // "Popup" is open with index 0, so the id is found but index 3 is not. The message
             // repeats the criteria, with the layer blank because none was asked for.
             return ErrorOf(r.Close("Popup", 3));
         },
         "Element Id found but doesn't fulfill the criteria id:Popup layerId: index:3"},
        {"subscribing twice",
         [&](Sorbel& r) {
             (void)r.SubscribeToUiEvents(listener);
             // Only the second result counts. The listener stays subscribed afterwards, and the
             // removal case builds on that.
             return ErrorOf(r.SubscribeToUiEvents(listener));
         },
         "SubscribeToUiEvents: Listener is already subscribed to events, cannot readd."},
        {"removing twice",
         [&](Sorbel& r) {
             (void)r.RemoveFromUiEvents(listener);
             // The ignored first call removes the listener left by the case before, so the second
             // finds nothing to remove.
             return ErrorOf(r.RemoveFromUiEvents(listener));
         },
         "RemoveFromUiEvents: Listener is not subscribed to events, cannot remove"},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(root), c.message);
    }
}

TEST_F(SorbelFixture, AFailedRequestLeavesNoTrace) {
    Initialize();
    ASSERT_FALSE(root.Open("Home", "Attic").IsSuccess());
    // "Home" is a known template, but the unknown layer must not leave a half-made instance that a
    // later open could pick up.
    EXPECT_TRUE(root.ElementRegistry()->Instances("Home").empty());
    EXPECT_FALSE(root.HasActiveTransitions());
}

TEST_F(SorbelFixture, AListenerSubscribedTwiceIsCalledOnce) {
    Initialize();
    auto listener = std::make_shared<JournalListener>(journal);
    ASSERT_TRUE(root.SubscribeToUiEvents(listener).IsSuccess());
    ASSERT_FALSE(root.SubscribeToUiEvents(listener).IsSuccess());
    ASSERT_TRUE(root.Open("Home").IsSuccess());
    // The refused second subscription must not add a second entry, or this line would be written
    // twice for one open.
    EXPECT_EQ(
        std::count(journal->lines.begin(), journal->lines.end(), "Listener.OnElementOpening:0:1"),
        1);
}

TEST_F(SorbelFixture, TheOverlayStepsNameTheLayerAndTheElement) {
    Initialize();
    auto home = root.Open("Home");
    // The root hands out its structure as const. The overlay steps are called directly here
    // because Open does not pass on a failed overlay raise to its caller.
    UiStructure& structure = const_cast<UiStructure&>(*root.Structure());
    auto raised = structure.UpdateOverlayOpen(*home.value());
    ASSERT_FALSE(raised.IsSuccess());
    EXPECT_EQ(raised.error().message(),
              "Layer id Screens doesn't have an overlay assigned, but the ui element Home is "
              "asking to use it.");
    // This layer is not in the settings, so the close step fails at the layer lookup, before any
    // overlay is considered.
    home.value()->SetCurrentLayer("Attic");
    EXPECT_EQ(ErrorOf(structure.UpdateOverlayClose(*home.value())),
              "Layer id Attic is invalid. Encountered in creation of an instance of Home.");
}

}  // namespace
}  // namespace korvel::Commons::Sorbel::testing
