// The open and close protocols: the order of hooks, callbacks and UI events,
// what IsActive says inside them, authored transitions, reuse of instances
// and the root's other operations.
#include <gtest/gtest.h>

#include "commons/sorbel/SorbelFixture.h"

namespace korvel::Commons::Sorbel::testing {
namespace {

using Lines = std::vector<std::string>;

// The journal's digits show the state inside each step. They are 0:0 until the open is registered,
// 0:1 from the panel's Open through the callback and the listener, and the element counts as open
// only afterwards. Code in a callback or listener thus still sees IsActive as false.
TEST_F(SorbelFixture, OpenRunsHooksCallbackAndListenersBeforeTheElementCountsAsOpen) {
    Initialize();
    auto listener = std::make_shared<JournalListener>(journal);
    ASSERT_TRUE(root.SubscribeToUiEvents(listener).IsSuccess());
    auto result = root.Open("Home", std::make_shared<TestProperty>(), "", false,
                            [this](const std::string& id) { journal->Note("onDone", id); });
    ASSERT_TRUE(result.IsSuccess());
    // The instance is made (inactive) on this first open.
    EXPECT_EQ(journal->lines, (Lines{"DeActivate:0:0", "Activate:0:0", "NotInteractive:0:0",
                                     "Open:0:1", "OnOpened:0:1", "Interactive:0:1", "onDone:0:1",
                                     "Listener.OnElementOpening:0:1"}));
    // True only now, after the last listener has been told.
    EXPECT_TRUE(root.IsActive("Home"));
    EXPECT_FALSE(root.HasActiveTransitions());
}

TEST_F(SorbelFixture, CloseRunsHooksCallbackAndListenersWithTheElementNoLongerOpen) {
    Initialize();
    auto listener = std::make_shared<JournalListener>(journal);
    ASSERT_TRUE(root.SubscribeToUiEvents(listener).IsSuccess());
    ASSERT_TRUE(root.Open("Home").IsSuccess());
    // Drops the lines of the open, so the comparison below holds the close alone.
    journal->lines.clear();
    auto closed = root.Close("Home", std::nullopt,
                             [this](const std::string& id) { journal->Note("onDone", id); });
    ASSERT_TRUE(closed.IsSuccess());
    // The digits change from 1:1 to 0:0 between Close and OnClosed. The element is taken off the
    // open list before the closing hooks, the callback and the listeners run, in that order, which
    // is what lets a callback open it again.
    EXPECT_EQ(journal->lines,
              (Lines{"NotInteractive:1:1", "Close:1:1", "OnClosed:0:0", "DeActivate:0:0",
                     "onDone:0:0", "Listener.OnElementClosing:0:0"}));
    EXPECT_FALSE(root.IsActive("Home", std::nullopt, true));
}

TEST_F(SorbelFixture, AClosedElementCanBeOpenedAgainFromItsCloseCallback) {
    Initialize();
    ASSERT_TRUE(root.Open("Home").IsSuccess());
    bool reopened = false;
    ASSERT_TRUE(root.Close("Home", std::nullopt,
                           [&](const std::string& id) {
                               // Both halves matter: the id must already read as closed, and the
                               // open must succeed inside the close that is still running.
                               reopened = !root.IsActive(id) && root.Open(id).IsSuccess();
                           })
                    .IsSuccess());
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(root.IsActive("Home"));
    // One instance means the closing panel was free by the time of the callback. Otherwise the
    // open would have made a second.
    EXPECT_EQ(root.ElementRegistry()->Instances("Home").size(), 1u);
}

TEST_F(SorbelFixture, AuthoredTransitionsKeepTheElementInTransitionUntilTheyEnd) {
    Initialize();
    auto opened = root.Open("Popup");
    ASSERT_TRUE(opened.IsSuccess());
    // This first round without transitions only makes the instance. The transitions are components
    // on its object, so they can be attached only once it exists, and the next open uses the same
    // instance again.
    ASSERT_TRUE(root.Close("Popup").IsSuccess());
    RecordingPanel* popup = Recording(opened);
    auto& enter = popup->gameObject().AddComponent<ManualTransition>();
    auto& exit = popup->gameObject().AddComponent<ManualTransition>();
    popup->EnterTransitionElement = &enter;
    popup->ExitTransitionElement = &exit;

    int done = 0;
    ASSERT_TRUE(root.Open("Popup", "", false, [&](const std::string&) { ++done; }).IsSuccess());
    // Started once, but not finished, so the callback is still waiting.
    EXPECT_EQ(enter.executions, 1);
    // An opening element counts as active only when transitions are included.
    EXPECT_FALSE(root.IsActive("Popup"));
    EXPECT_TRUE(root.IsActive("Popup", std::nullopt, true));
    EXPECT_TRUE(root.HasActiveTransitions());
    // Still opening: it cannot be closed yet.
    auto early = root.Close("Popup");
    ASSERT_FALSE(early.IsSuccess());
    EXPECT_EQ(early.error().message(), "ElementId Popup is not active. Cannot close.");
    // The end of the transition completes the open within this call, so the callback has run by
    // the next line.
    enter.Finish();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(root.IsActive("Popup"));

    ASSERT_TRUE(root.Close("Popup", std::nullopt, [&](const std::string&) { ++done; }).IsSuccess());
    // Closing is not the mirror of opening here: until the exit transition ends, the element still
    // counts as open.
    EXPECT_TRUE(root.IsActive("Popup"));
    // A second close while the exit runs is refused instead of registering twice.
    auto twice = root.Close("Popup");
    // The id is still on the open list, so the refusal speaks of unmet criteria, not of an
    // inactive element.
    ASSERT_FALSE(twice.IsSuccess());
    EXPECT_EQ(twice.error().message(),
              "Element Id found but doesn't fulfill the criteria id:Popup layerId: index:");
    exit.Finish();
    // The second end finds no listener left and must not run the callback again. The total of 2 is
    // one for the open and one for the close.
    exit.Finish();
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(root.IsActive("Popup", std::nullopt, true));
    EXPECT_FALSE(root.HasActiveTransitions());
}

// An index belongs to the instance and is kept when it closes and opens again. A new instance is
// made only when no free one fits.
TEST_F(SorbelFixture, InstancesAreReusedByMultiIndex) {
    Initialize();
    auto first = root.Open("Home");
    auto second = root.Open("Home");
    ASSERT_TRUE(first.IsSuccess() && second.IsSuccess());
    EXPECT_NE(first.value(), second.value());
    EXPECT_EQ(first.value()->MultiIndex(), 0);
    EXPECT_EQ(second.value()->MultiIndex(), 1);
    EXPECT_TRUE(root.IsActive("Home", 1));
    // An index that was never given out reads as closed, not as an error.
    EXPECT_FALSE(root.IsActive("Home", 2));

    ASSERT_TRUE(root.Close("Home", 1).IsSuccess());
    EXPECT_TRUE(root.IsActive("Home", 0));
    EXPECT_FALSE(root.IsActive("Home", 1));
    // No index is given, and index 0 is the only one still open.
    ASSERT_TRUE(root.Close("Home").IsSuccess());
    auto again = root.Open("Home");
    ASSERT_TRUE(again.IsSuccess());
    // Both instances are free at this point, and the one with index 0 is taken.
    EXPECT_EQ(again.value(), first.value());
    // Setting up belongs to making the instance, so it is not repeated on reuse.
    EXPECT_EQ(Recording(again)->initializeCount, 1);
    EXPECT_EQ(Recording(second)->initializeCount, 1);
    EXPECT_EQ(root.ElementRegistry()->Instances("Home").size(), 2u);
}

TEST_F(SorbelFixture, ALayerOverrideTakesOrMakesAnInstanceOnThatLayer) {
    Initialize();
    auto home = root.Open("Home");
    ASSERT_TRUE(root.Close("Home").IsSuccess());
    auto onPopups = root.Open("Home", "Popups");
    ASSERT_TRUE(onPopups.IsSuccess());
    // The first instance is free but sits on "Screens". It is not moved to the asked layer; a new
    // one is made there.
    EXPECT_NE(onPopups.value(), home.value());
    EXPECT_EQ(onPopups.value()->CurrentLayer(), "Popups");
    // Indexes run per element id across layers, so the first instance on "Popups" gets 1, not 0.
    EXPECT_EQ(onPopups.value()->MultiIndex(), 1);
    ASSERT_TRUE(root.Close("Home").IsSuccess());
    auto plain = root.Open("Home");
    // Both are free again. Without an override the template's own layer decides, so the one on
    // "Screens" comes back.
    EXPECT_EQ(plain.value(), home.value());
}

TEST_F(SorbelFixture, PrewarmedTemplatesAreBuiltAndInitialisedAtStartUpOnly) {
    Initialize();
    auto warm = root.ElementRegistry()->Instances("Warm");
    ASSERT_EQ(warm.size(), 1u);
    EXPECT_FALSE(warm[0]->IsActive());
    // The object is built but switched off, so prewarming shows nothing on screen.
    EXPECT_FALSE(warm[0]->gameObject().activeSelf());
    EXPECT_EQ(dynamic_cast<RecordingPanel*>(warm[0])->initializeCount, 1);
    // An ordinary template has no instance until its first open.
    EXPECT_TRUE(root.ElementRegistry()->Instances("Home").empty());

    auto opened = root.Open("Warm");
    ASSERT_TRUE(opened.IsSuccess());
    // The first open takes the prewarmed instance, with no second build or set-up.
    EXPECT_EQ(opened.value(), warm[0]);
    EXPECT_EQ(Recording(opened)->initializeCount, 1);
    EXPECT_EQ(root.ElementRegistry()->Instances("Warm").size(), 1u);
}

TEST_F(SorbelFixture, ATypedOpenWithAPropertyOfAnotherTypeKeepsNone) {
    Initialize();
    auto opened = root.Open("Home", std::make_shared<OtherProperty>());
    ASSERT_TRUE(opened.IsSuccess());
    // The open still succeeds, so a panel must be ready to run with a null property.
    EXPECT_EQ(opened.value()->Property(), nullptr);
    EXPECT_TRUE(root.IsActive("Home"));
    auto typed = std::make_shared<TestProperty>();
    ASSERT_TRUE(root.Close("Home").IsSuccess());
    ASSERT_TRUE(root.Open("Home", typed).IsSuccess());
    // The panel holds the same object that was passed in, not a copy, so later changes by the
    // caller are seen.
    EXPECT_EQ(opened.value()->Property(), typed);
    // An untyped open keeps the property of the last typed one.
    ASSERT_TRUE(root.Close("Home").IsSuccess());
    ASSERT_TRUE(root.Open("Home").IsSuccess());
    EXPECT_EQ(opened.value()->Property(), typed);
}

TEST_F(SorbelFixture, AFailedUntypedOpenLeavesTheInstanceFree) {
    Initialize();
    auto first = root.Open("Home");
    ASSERT_TRUE(root.Close("Home").IsSuccess());
    // The flag sits on the panel itself, so the instance has to exist, and be free, before the
    // failing open.
    Recording(first)->failOpen = true;
    auto failed = root.Open("Home");
    ASSERT_FALSE(failed.IsSuccess());
    EXPECT_EQ(failed.error().message(), "refused");
    // Neither open nor in transition: the failure undoes the registration made before the panel's
    // Open was called.
    EXPECT_FALSE(root.IsActive("Home", std::nullopt, true));
    EXPECT_FALSE(root.HasActiveTransitions());
    Recording(first)->failOpen = false;
    auto retried = root.Open("Home");
    // The same instance is taken again. If the failure had left it marked as busy, a second one
    // would be made here.
    EXPECT_EQ(retried.value(), first.value());
}

TEST_F(SorbelFixture, CloseIfOpenClosesOpenIdsAndSkipsTheRest) {
    Initialize();
    ASSERT_TRUE(root.Open("Home").IsSuccess());
    ASSERT_TRUE(root.Open("Popup").IsSuccess());
    // "Missing" has no template and "Second" was never opened. "Home" stands after both, so its
    // closing shows that a skipped id does not end the loop.
    root.CloseIfOpen({"Popup", "Missing", "Second", "Home"});
    EXPECT_FALSE(root.IsActive("Home"));
    EXPECT_FALSE(root.IsActive("Popup"));
}

TEST_F(SorbelFixture, DisablingTheUiHidesItAndKeepsElementsOpen) {
    Initialize();
    auto opened = root.Open("Home");
    EXPECT_TRUE(root.Enabled());
    root.SetEnabled(false);
    EXPECT_FALSE(root.Enabled());
    // Hiding does not close. Whether an element is open and whether its object is visible are
    // separate states.
    EXPECT_TRUE(root.IsActive("Home"));
    EXPECT_FALSE(opened.value()->gameObject().activeInHierarchy());
    root.SetEnabled(true);
    EXPECT_TRUE(opened.value()->gameObject().activeInHierarchy());
}

TEST_F(SorbelFixture, ADialogClosesOnItsCommandOnlyWhenItsPropertySaysSo) {
    UiSettings settings = Settings();
    UiElementTemplate dialog;
    dialog.Name = "Dialog";
    dialog.DefaultLayer = "Popups";
    dialog.Build = [](engine::GameObject& o) -> UiElement& { return o.AddComponent<TestDialog>(); };
    // Must be added before Initialize, which takes in the settings once; the root refuses a second
    // call.
    settings.Elements.push_back(dialog);
    ASSERT_TRUE(root.Initialize(settings).IsSuccess());
    auto property = std::make_shared<TestDialogProperty>();
    auto opened = root.Open("Dialog", property);
    auto* element = dynamic_cast<TestDialog*>(opened.value());
    element->OnCloseCommand();
    // The command alone does nothing here, as the property does not ask for closing.
    EXPECT_TRUE(root.IsActive("Dialog"));
    // Changed on the open dialog's own property. The next command reads the new value without a
    // reopen.
    property->autoClose = true;
    element->OnCloseCommand();
    EXPECT_FALSE(root.IsActive("Dialog"));
}

TEST_F(SorbelFixture, ACallbackThatThrowsIsLoggedAndTheProtocolGoesOn) {
    Initialize();
    auto listener = std::make_shared<JournalListener>(journal);
    ASSERT_TRUE(root.SubscribeToUiEvents(listener).IsSuccess());
    auto opened =
        root.Open("Home", "", false, [](const std::string&) { throw std::runtime_error("boom"); });
    ASSERT_TRUE(opened.IsSuccess());
    EXPECT_TRUE(root.IsActive("Home"));
    // The listeners come after the callback, so this last line shows that the steps behind the
    // throw still ran.
    EXPECT_EQ(journal->lines.back(), "Listener.OnElementOpening:0:1");
}

TEST_F(SorbelFixture, ListenersHearEventsOnceInSubscriptionOrder) {
    Initialize();
    auto a = std::make_shared<JournalListener>(journal, "A");
    auto b = std::make_shared<JournalListener>(journal, "B");
    root.TriggerSubElementEvent("Home", "play", "generic_button_press");
    // With no subscribers the event is dropped. It is not kept for those who subscribe later.
    EXPECT_TRUE(journal->lines.empty());
    ASSERT_TRUE(root.SubscribeToUiEvents(a).IsSuccess());
    ASSERT_TRUE(root.SubscribeToUiEvents(b).IsSuccess());
    root.TriggerSubElementEvent("Home", "play", "generic_button_press");
    EXPECT_EQ(journal->lines, (Lines{"A.Sub:Home/play/generic_button_press",
                                     "B.Sub:Home/play/generic_button_press"}));
    ASSERT_TRUE(root.RemoveFromUiEvents(a).IsSuccess());
    journal->lines.clear();
    root.TriggerSubElementEvent("Home", "", "x");
    // Removing one listener leaves the other in place.
    EXPECT_EQ(journal->lines, (Lines{"B.Sub:Home//x"}));
}

// A registration is good for one call. The first listener removes itself while the signal is
// running, which would shift the others if the signal walked its live list, and "2" would then be
// skipped.
TEST(UiTransitionSignalTest, AListenerThatRemovesItselfDoesNotCostTheNextOneItsTurn) {
    NoTransition transition;
    UiTransitionSignal signal;
    std::vector<int> calls;
    TransitionListenerId first = 0;
    // The id is captured by reference, since it is known only after AddListener has returned.
    first = signal.AddListener([&](IUiElementTransition&, UiTransitionEndState) {
        calls.push_back(1);
        signal.RemoveListener(first);
    });
    TransitionListenerId second = signal.AddListener(
        [&](IUiElementTransition&, UiTransitionEndState) { calls.push_back(2); });
    signal.AddListener([&](IUiElementTransition&, UiTransitionEndState) {
        // Registers another listener during the call. That one must wait for the next Invoke.
        calls.push_back(3);
        signal.AddListener(
            [&](IUiElementTransition&, UiTransitionEndState) { calls.push_back(4); });
    });
    (void)second;
    signal.Invoke(transition, UiTransitionEndState::Completed);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    // Every registration fired once; the one added during the call waits.
    signal.Invoke(transition, UiTransitionEndState::Completed);
    // The second call adds only 4, because the first three were used up by the first.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4}));
}

TEST(UiTransitionSignalTest, AListenerRemovedByAnEarlierOneIsNotCalled) {
    NoTransition transition;
    UiTransitionSignal signal;
    int laterCalls = 0;
    // Assigned after the first listener is registered but before Invoke. The reference capture
    // then reads the real id.
    TransitionListenerId later = 0;
    signal.AddListener(
        [&](IUiElementTransition&, UiTransitionEndState) { signal.RemoveListener(later); });
    later = signal.AddListener([&](IUiElementTransition&, UiTransitionEndState) { ++laterCalls; });
    signal.Invoke(transition, UiTransitionEndState::Canceled);
    // The later listener was registered when the call began, so the signal has to check again
    // before each one and not just work through a copy.
    EXPECT_EQ(laterCalls, 0);
}

TEST(NoTransitionTest, EndsInsideTheCallWithTheMatchingStateAndHasItsOwnId) {
    NoTransition a;
    NoTransition b;
    EXPECT_NE(a.Id(), b.Id());
    std::vector<UiTransitionEndState> states;
    // Each ending uses up its listener, so one has to be added again before every step.
    auto listen = [&] {
        a.AddListener([&](IUiElementTransition&, UiTransitionEndState s) { states.push_back(s); });
    };
    a.Execute();  // nobody listens yet: nothing happens
    listen();
    a.Execute();
    listen();
    a.Expedite();
    listen();
    a.Cancel();
    listen();
    a.Complete();
    // Four states for five endings: the first Execute had no listener, and its end is not handed
    // to the one added later. Reading the list right after the calls shows that nothing is put off
    // to a later frame.
    EXPECT_EQ(states, (std::vector<UiTransitionEndState>{
                          UiTransitionEndState::Completed, UiTransitionEndState::Expedited,
                          UiTransitionEndState::Canceled, UiTransitionEndState::Completed}));
}

}  // namespace
}  // namespace korvel::Commons::Sorbel::testing
