// The property of elements that show no data: no overlay, no texts, no
// auto-close. Setting a text is not supported and throws std::logic_error.
#pragma once

#include <stdexcept>
#include <string>

#include "commons/sorbel/Elements/IDialogProperty.h"
#include "commons/sorbel/Elements/IPanelProperty.h"

namespace korvel::Commons::Sorbel {

class EmptyProperty final : public IPanelProperty, public IDialogProperty {
public:
    bool UsesOverlay() const override { return false; }
    // Kept false whatever is asked.
    void SetUsesOverlay(bool) {}
    const std::string& Title() const override { return empty_; }
    void SetTitle(std::string) override {
        throw std::logic_error("EmptyProperty has no title to set");
    }
    const std::string& Content() const override { return empty_; }
    void SetContent(std::string) override {
        throw std::logic_error("EmptyProperty has no content to set");
    }
    bool WillAutoClose() const override { return false; }

private:
    std::string empty_;
};

}  // namespace korvel::Commons::Sorbel
