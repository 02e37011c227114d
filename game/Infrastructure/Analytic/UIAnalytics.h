// Reports the panels the player opens: a UI event listener of the screen
// framework that sends "PANEL_OPENED" with "PANEL_NAME" = the id when the
// shop, the book quests or the events panel has opened; closing and button
// events are not reported.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "commons/sorbel/Domain/IUiEventListener.h"

namespace korvel::Plovets::Infrastructure::Analytic {

class UIAnalytics final : public korvel::Commons::Sorbel::IUiEventListener,
                          public std::enable_shared_from_this<UIAnalytics> {
public:
    using Parameters = std::map<std::string, std::string>;
    using Sink = std::function<void(const std::string& eventName, const Parameters& parameters)>;

    explicit UIAnalytics(Sink sink) : sink_(std::move(sink)) {}

    // Listens to the framework's UI events (made with std::make_shared).
    void Subscribe(korvel::Commons::Sorbel::Sorbel& root) {
        (void)root.SubscribeToUiEvents(shared_from_this());
    }

    void OnElementOpening(const std::string& id) override {
        if ((id == "ShopPanel" || id == "BookQuestsPanel" || id == "EventsPanel") && sink_) {
            sink_("PANEL_OPENED", {{"PANEL_NAME", id}});
        }
    }
    void OnElementClosing(const std::string&) override {}
    void OnSubElementEvent(const std::string&, const std::string&, const std::string&) override {}

private:
    Sink sink_;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
