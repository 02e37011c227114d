// A component that needs the UI framework root handed to it (the meta
// plugin's UI is one).
#pragma once

namespace korvel::Commons::Sorbel {

class Sorbel;

class ISorbelExtension {
public:
    virtual ~ISorbelExtension() = default;
    virtual void SetUiFramework(Sorbel& framework) = 0;
};

}  // namespace korvel::Commons::Sorbel
