// The consent dialog as the game draws it: opens "ConsentDialog" on the
// framework root with the consent model's sections and links, passes each
// switch to the model, and closes only when the model allows it. The
// player's answer is handed on at the start of the next frame, not from
// inside the click, since it starts the services that waited for it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "commons/gdpr/IGdprConsentDialog.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Event.h"
#include "game/UI/Elements/Consent/ConsentDialogProperty.h"

namespace korvel::Plovets::UI::Views {

class ConsentDialogView final : public korvel::Commons::Gdpr::IGdprConsentDialog {
public:
    // The framework root at the moment of asking; null while there is none.
    using RootSource = std::function<korvel::Commons::Sorbel::Sorbel*()>;

    explicit ConsentDialogView(RootSource root) : root_(std::move(root)) {}
    ~ConsentDialogView() override;
    ConsentDialogView(const ConsentDialogView&) = delete;
    ConsentDialogView& operator=(const ConsentDialogView&) = delete;

    // The running game's UI root.
    static korvel::Commons::Sorbel::Sorbel* RunningRoot();

    bool Show(korvel::Commons::Gdpr::ConsentDialogModel& model,
              std::function<void()> onClosed) override;

    [[nodiscard]] const std::shared_ptr<Elements::Consent::ConsentDialogProperty>& Property() const {
        return property_;
    }

private:
    void Close(korvel::Commons::Sorbel::Sorbel& root, std::function<void()> onClosed);

    RootSource root_;
    std::shared_ptr<Elements::Consent::ConsentDialogProperty> property_;
    std::optional<engine::EventToken> frameToken_;
};

}  // namespace korvel::Plovets::UI::Views
