// What the consent dialog shows and the rule for closing it: three switches
// in a fixed order, all on at first, and the close button enabled only
// while the age statement is accepted. The view draws this model and calls
// Toggle and Close; it holds no rule of its own.
#pragma once

#include <string>
#include <vector>

namespace korvel::Commons::Gdpr {

struct ConsentSection {
    std::string id;
    std::string title;
    std::string description;
    bool isOn = true;
};

class ConsentDialogModel {
public:
    ConsentDialogModel(std::vector<ConsentSection> sections, std::vector<std::string> policyLinks,
                       std::string essentialId)
        : sections_(std::move(sections)),
          policyLinks_(std::move(policyLinks)),
          essentialId_(std::move(essentialId)) {}

    [[nodiscard]] const std::vector<ConsentSection>& Sections() const { return sections_; }
    [[nodiscard]] const std::vector<std::string>& PolicyLinks() const { return policyLinks_; }
    // False for an unknown id.
    bool Toggle(const std::string& id, bool isOn);
    [[nodiscard]] bool IsOn(const std::string& id) const;
    // The close button's state (OnEssentialToggleStateChanged).
    [[nodiscard]] bool CanClose() const { return IsOn(essentialId_); }

private:
    std::vector<ConsentSection> sections_;
    std::vector<std::string> policyLinks_;
    std::string essentialId_;
};

}  // namespace korvel::Commons::Gdpr
