// The view model of a dialog: a title, a content text, and whether the
// dialog closes itself on its close command.
#pragma once

#include <string>

#include "commons/sorbel/Domain/IUiProperty.h"

namespace korvel::Commons::Sorbel {

class IDialogProperty : public virtual IUiProperty {
public:
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual const std::string& Content() const = 0;
    virtual void SetContent(std::string content) = 0;
    virtual bool WillAutoClose() const = 0;
};

}  // namespace korvel::Commons::Sorbel
