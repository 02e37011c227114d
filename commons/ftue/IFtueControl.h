// The tutorial engine's operations on the UI, implemented by the UI's
// tutorial view.
#pragma once

namespace korvel::Commons::Ftue {

class IFtueControl {
public:
    virtual ~IFtueControl() = default;
};

}  // namespace korvel::Commons::Ftue
