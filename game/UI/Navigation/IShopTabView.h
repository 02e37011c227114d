// The shop tab's content as the navigation bar drives it: opened at a currency's section (empty
// for the default one), closed, and ticked every frame. Until a shop view is given the tab's
// place stays empty.
#pragma once

#include <string>

namespace korvel::Plovets::UI::Navigation {

class IShopTabView {
public:
    virtual ~IShopTabView() = default;
    virtual void OpenPanel(const std::string& sectionToOpen) = 0;
    virtual void ClosePanel() = 0;
    virtual void Update() {}
};

}  // namespace korvel::Plovets::UI::Navigation
