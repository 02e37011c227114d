// Forwarding widget requests to the bars.
#include "game/Metagame/Widgets/WidgetSystem.h"

#include <stdexcept>

namespace korvel::Plovets::Metagame {

namespace {

// Routes each create or hide request to the endpoint of the bar it names, or queues it until
// SetUIEndpoint registers one and replays that bar's share. Endpoints are held weakly, so a bar
// whose UI has been destroyed goes back to queueing and can be given a new endpoint. The back ends
// are a separate list, searched by type.
const char* BarName(WidgetTarget target) {
    return target == WidgetTarget::RightBar ? "RightBar" : "LeftBar";
}

}  // namespace

// A null record fails the cast too. The throw comes before the assignment, so the parameters held
// so far stay in place.
void WidgetSystem::Initialize(const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters) {
    auto settings = std::dynamic_pointer_cast<WidgetSystemParameters>(parameters);
    if (!settings) {
        throw std::invalid_argument(
            "[WidgetSystem] settings record 25 is not a WidgetSystemParameters");
    }
    parameters_ = std::move(settings);
}

const WidgetSystemParameters& WidgetSystem::Parameters() const { return *parameters_; }

void WidgetSystem::SetUIEndpoint(WidgetTarget target, std::weak_ptr<IWidgetUIEndpoint> ui) {
    auto& slot = widgetTargets_[target];
    // A bar seen for the first time gets an empty weak pointer from the map, which counts as
    // expired, so only a live endpoint blocks the registration.
    if (!slot.expired()) {
        throw std::logic_error(std::string("[WidgetSystem] a second UI endpoint for the ") +
                               BarName(target) + " was registered");
    }
    slot = std::move(ui);
    auto endpoint = slot.lock();
    if (!endpoint)
        return;
    // Requests for this bar leave the queue before any is forwarded, because an endpoint may run a
    // callback that asks for another widget and so changes waiting_ during the loop. With a
    // right-bar create, a left-bar create and a right-bar hide waiting, registering the right bar
    // forwards its create, then its hide, and leaves the left-bar request queued.
    std::vector<Request> due;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->target == target) {
            due.push_back(std::move(*it));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& request : due) {
        if (request.create)
            endpoint->CreateWidget(request.type, std::move(request.callback));
        else
            endpoint->HideWidget(request.type);
    }
}

std::shared_ptr<IWidgetUIEndpoint> WidgetSystem::Endpoint(WidgetTarget target) const {
    auto found = widgetTargets_.find(target);
    return found == widgetTargets_.end() ? nullptr : found->second.lock();
}

void WidgetSystem::CreateWidget(WidgetType widgetType, WidgetTarget target,
                                IWidgetUIEndpoint::WidgetCreated onWidgetCreatedCallback) {
    if (auto endpoint = Endpoint(target))
        endpoint->CreateWidget(widgetType, std::move(onWidgetCreatedCallback));
    else
        waiting_.push_back({widgetType, target, true, std::move(onWidgetCreatedCallback)});
}

void WidgetSystem::HideWidget(WidgetType widgetType, WidgetTarget target) {
    if (auto endpoint = Endpoint(target))
        endpoint->HideWidget(widgetType);
    else
        waiting_.push_back({widgetType, target, false, {}});
}

IWidgetBackend& WidgetSystem::GetBackEnd(WidgetType wType) const {
    for (const auto& backend : backends_) {
        if (backend->Type() == wType)
            return *backend;
    }
    throw std::out_of_range("[WidgetSystem] Unregistered Widget Backend " + WidgetTypeName(wType) +
                            " requested.");
}

}  // namespace korvel::Plovets::Metagame
