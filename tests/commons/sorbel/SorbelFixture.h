// Test support for the UI framework: a headless engine with a loaded "UI"
// scene, a recording panel whose hooks log what they see, a transition that
// ends only when the test says so, and settings with a screen layer (no
// overlay) and a popup layer (with a full-screen overlay).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Core/Sorbel.h"
#include "commons/sorbel/Elements/UiDialog.h"
#include "commons/sorbel/Elements/UiPanel.h"
#include "commons/sorbel/Utils/OverlayController.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

namespace korvel::Commons::Sorbel::testing {

// The overlay wish is chosen per object, so the same panel type can be opened with or without one.
// The default asks for none.
struct TestProperty : IPanelProperty {
    explicit TestProperty(bool overlay = false) : overlay(overlay) {}
    bool UsesOverlay() const override { return overlay; }
    bool overlay;
};

// A type of its own, unrelated to TestProperty, for opening a RecordingPanel with a property it
// cannot hold.
struct OtherProperty : IPanelProperty {
    bool UsesOverlay() const override { return true; }
};

// Everything the hooks saw, in order, as "what:IsActive:IsActiveInTransition".
struct Journal {
    std::vector<std::string> lines;
    // Stamp uses this without a check, so it must be set before any hook runs. The fixture's
    // constructor does that.
    Sorbel* root = nullptr;
    // The first digit is the plain IsActive, the second also counts elements in transition. A
    // panel called "Home" that is still opening gives "Open:0:1", and a closed one gives
    // "Activate:0:0".
    std::string Stamp(const std::string& what, const std::string& id) const {
        return what + ":" + (root->IsActive(id) ? "1" : "0") + ":" +
               (root->IsActive(id, std::nullopt, true) ? "1" : "0");
    }
    void Note(const std::string& what, const std::string& id) { lines.push_back(Stamp(what, id)); }
};

// The overrides log and then hand on to the real panel, or the other way round. Tests compare the
// journal line by line, so moving a Note across its base call can change the recorded digits or
// order.
class RecordingPanel final : public UiPanel<TestProperty> {
public:
    explicit RecordingPanel(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    // Counted so that tests can tell a reused instance from one that was set up again.
    UiResult<UiError> Initialize(IUiWindowManager& manager) override {
        ++initializeCount;
        return UiPanel<TestProperty>::Initialize(manager);
    }
    void SetInteractivity(bool on) override {
        journal_->Note(on ? "Interactive" : "NotInteractive", Id());
        UiPanel<TestProperty>::SetInteractivity(on);
    }
    void Activate() override {
        UiPanel<TestProperty>::Activate();
        journal_->Note("Activate", Id());
    }
    void DeActivate() override {
        UiPanel<TestProperty>::DeActivate();
        journal_->Note("DeActivate", Id());
    }
    // The attempt is noted even when it is refused. With failOpen set, the base is not reached, so
    // no transition is started by this panel.
    UiResult<UiError> Open(bool withoutAnimation) override {
        journal_->Note("Open", Id());
        if (failOpen) {
            return UiError("refused");
        }
        return UiPanel<TestProperty>::Open(withoutAnimation);
    }
    UiResult<UiError> Close() override {
        journal_->Note("Close", Id());
        return UiPanel<TestProperty>::Close();
    }
    void OnOpened() override { journal_->Note("OnOpened", Id()); }
    void OnClosed() override { journal_->Note("OnClosed", Id()); }
    // Kept apart from the journal, as the checks need the type and the priority. The newest
    // requester gets priority 0.
    void OnOverlayInteraction(InteractionType type, int priority) override {
        overlayCalls.emplace_back(type, priority);
    }

    int initializeCount = 0;
    bool failOpen = false;
    std::vector<std::pair<InteractionType, int>> overlayCalls;

private:
    std::shared_ptr<Journal> journal_;
};

// Ends when Finish is called.
class ManualTransition final : public UiElementTransition {
public:
    // Only counts the start. The element stays in transition until one of the ending calls below
    // is made.
    void Execute() override { ++executions; }
    void Expedite() override { End(UiTransitionEndState::Expedited); }
    void Complete() override { End(UiTransitionEndState::Completed); }
    void Cancel() override { End(UiTransitionEndState::Canceled); }
    // Ends in the same state as Complete. It lets a test choose the moment, as if an animation had
    // run out.
    void Finish() { End(UiTransitionEndState::Completed); }
    int executions = 0;
};

// The test keeps its own pointer to this object, so it can change autoClose while the dialog is
// open.
struct TestDialogProperty : IDialogProperty {
    bool UsesOverlay() const override { return false; }
    const std::string& Title() const override { return title; }
    void SetTitle(std::string t) override { title = std::move(t); }
    const std::string& Content() const override { return content; }
    void SetContent(std::string c) override { content = std::move(c); }
    bool WillAutoClose() const override { return autoClose; }
    std::string title, content;
    bool autoClose = false;
};

// Adds nothing, so what a test sees is the behaviour of UiDialog itself.
class TestDialog final : public UiDialog<TestDialogProperty> {};

class JournalListener final : public IUiEventListener {
public:
    // The name starts each journal line, which tells several listeners on one journal apart.
    explicit JournalListener(std::shared_ptr<Journal> journal, std::string name = "Listener")
        : journal_(std::move(journal)), name_(std::move(name)) {}
    void OnElementOpening(const std::string& id) override {
        journal_->Note(name_ + ".OnElementOpening", id);
    }
    void OnElementClosing(const std::string& id) override {
        journal_->Note(name_ + ".OnElementClosing", id);
    }
    void OnSubElementEvent(const std::string& parent, const std::string& element,
                           const std::string& type) override {
        // Written without Stamp, so there are no activity digits. An empty element leaves two
        // slashes, as in "Home//x".
        journal_->lines.push_back(name_ + ".Sub:" + parent + "/" + element + "/" + type);
    }

private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

class SorbelFixture : public engine::testing::UiFixture {
protected:
    // The scene is registered before it is loaded by name. Members are built before this body
    // runs, so the address of root is already valid for the journal.
    SorbelFixture() {
        engine::SceneManager::RegisterScene("UI", [](engine::Scene&) {});
        engine_->LoadFirstScene("UI");
        journal->root = &root;
    }

    UiElementTemplate Panel(const std::string& name, const std::string& layer,
                            bool prewarm = false) {
        UiElementTemplate t;
        t.Name = name;
        t.DefaultLayer = layer;
        t.WillBePrewarmed = prewarm;
        t.Template = "RecordingPanel";
        // Build outlives this call inside the settings, so it captures its own share of the
        // journal rather than the fixture.
        auto journalRef = journal;
        // Runs once for each instance, so two open "Home" panels are separate objects that write
        // to the same journal.
        t.Build = [journalRef](engine::GameObject& object) -> UiElement& {
            object.AddComponent<engine::CanvasGroup>();
            engine::UiFactory::CreateImage("Card", object.transform(), engine::Vector2(100, 100),
                                           engine::Color::white());
            return object.AddComponent<RecordingPanel>(journalRef);
        };
        return t;
    }

    // Built anew on each call, so a test can alter its copy before initialising.
    UiSettings Settings() {
        UiSettings settings;
        settings.SetupParameters.UiSceneName = "UI";
        settings.SetupParameters.UiLayer = "UI";
        settings.SetupParameters.ReferenceWidth = 360;
        settings.SetupParameters.ReferenceHeight = 640;
        // The empty overlay name leaves this layer without an overlay, which the failed-raise
        // tests rely on.
        UiLayerSettings screens{"Screens", "", "", 0, {}};
        UiLayerSettings popups{
            "Popups", "Dim", "Popups", 10, [](engine::GameObject& overlay) {
                // The half-transparent image also gives the overlay something that a pointer can
                // hit.
                overlay.AddComponent<engine::Image>().SetColor(engine::Color(0, 0, 0, 0.5f));
            }};
        settings.SetupParameters.UiLayers = {screens, popups};
        // Each template has its part: "Warm" is the only prewarmed one, "Nowhere" has no layer and
        // fails only when opened, and "Popup" and "Second" share the layer with the overlay.
        settings.Elements = {Panel("Home", "Screens"), Panel("Popup", "Popups"),
                             Panel("Second", "Popups"), Panel("Warm", "Screens", true),
                             Panel("Nowhere", "")};
        return settings;
    }

    // Initialises from Settings(); the journal starts empty after it.
    void Initialize() {
        // A failed ASSERT returns from this helper only. The calling test goes on, so its later
        // checks may fail as well.
        ASSERT_TRUE(root.Initialize(Settings()).IsSuccess());
        journal->lines.clear();
    }

    // Gives null for a failed open or another kind of element. Callers that use the pointer
    // directly must know that the open succeeded.
    RecordingPanel* Recording(const ElementResult& result) {
        return result.IsSuccess() ? dynamic_cast<RecordingPanel*>(result.value()) : nullptr;
    }
    int Count(const std::string& layer) const {
        // -1 stands for a layer that has no count, which keeps it apart from 0, an overlay nobody
        // is asking for.
        return root.Structure()->OverlayRequesterCount(layer).value_or(-1);
    }
    OverlayController& Overlay(const std::string& layer) const {
        const auto& layers = root.Structure()->Layers();
        // Throws for an unknown layer name. The layer must have an overlay, since the pointer is
        // followed without a check, so "Screens" is not a valid argument.
        return *layers[root.Structure()->LayerIndexMap().at(layer)].overlay;
    }

    // Declared before root and therefore destroyed after it.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Sorbel root;
};

}  // namespace korvel::Commons::Sorbel::testing
