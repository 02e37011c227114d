// The side-bar widgets' registry: systems ask for a widget of a type on a bar and the bar's
// UI endpoint creates or reuses the button and hands it back. It keeps no widgets itself; it
// holds the widget back ends (no-ads, item edit) for the run.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/Metagame/Widgets/IWidgetBackend.h"
#include "game/Metagame/Widgets/IWidgetSystem.h"
#include "game/Metagame/Widgets/WidgetSystemParameters.h"

namespace korvel::Plovets::Metagame {

class WidgetSystem final : public IWidgetSystem {
public:
    static std::shared_ptr<WidgetSystem> Create() { return std::make_shared<WidgetSystem>(); }

    // A record that is not a WidgetSystemParameters is an error.
    void Initialize(const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters);
    [[nodiscard]] const WidgetSystemParameters& Parameters() const;

    // A bar's endpoint, held weakly; a second live endpoint for one bar is an error. Requests
    // made for the bar before it had an endpoint are handed to it now, in order.
    void SetUIEndpoint(WidgetTarget target, std::weak_ptr<IWidgetUIEndpoint> ui);

    // A bar whose UI is not built yet keeps the request until its endpoint registers.
    void CreateWidget(WidgetType widgetType, WidgetTarget target,
                      IWidgetUIEndpoint::WidgetCreated onWidgetCreatedCallback) override;
    void HideWidget(WidgetType widgetType, WidgetTarget target) override;

    // The first back end of the type; none is a std::out_of_range
    // "[WidgetSystem] Unregistered Widget Backend <type> requested.".
    [[nodiscard]] IWidgetBackend& GetBackEnd(WidgetType wType) const;
    void AddBackend(std::shared_ptr<IWidgetBackend> backend) {
        backends_.push_back(std::move(backend));
    }
    [[nodiscard]] const std::vector<std::shared_ptr<IWidgetBackend>>& Backends() const {
        return backends_;
    }

private:
    // Null while the bar has no live endpoint.
    [[nodiscard]] std::shared_ptr<IWidgetUIEndpoint> Endpoint(WidgetTarget target) const;

    std::shared_ptr<WidgetSystemParameters> parameters_ =
        std::make_shared<WidgetSystemParameters>();
    std::map<WidgetTarget, std::weak_ptr<IWidgetUIEndpoint>> widgetTargets_;
    std::vector<std::shared_ptr<IWidgetBackend>> backends_;
    struct Request {
        WidgetType type;
        WidgetTarget target;
        bool create;
        IWidgetUIEndpoint::WidgetCreated callback;
    };
    std::vector<Request> waiting_;
};

}  // namespace korvel::Plovets::Metagame
