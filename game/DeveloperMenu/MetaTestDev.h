// The meta-scene test hooks of the developer menu: loading or closing the meta scene from
// a test closes the menu; the load and unload results are logged.
#pragma once

#include <functional>
#include <string>

namespace korvel::Plovets::DeveloperMenu {

class MetaTestDev {
public:
    // closeMenu: the developer menu's close.
    explicit MetaTestDev(std::function<void()> closeMenu) : devMenu(std::move(closeMenu)) {}

    void LoadMeta() const { Close(); }
    void CloseMeta() const { Close(); }
    void OnLoadMeta(const std::string&) const {}
    void OnCloseMeta(const std::string&) const {}
    void OnLoadDone() const;
    void OnUnloadDone() const;

private:
    void Close() const {
        if (devMenu) {
            devMenu();
        }
    }
    std::function<void()> devMenu;
};

}  // namespace korvel::Plovets::DeveloperMenu
