// The "+N" a feedback flow shows beside its burst: a root to show or hide and its text.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace korvel::Plovets::UI::Feedback::Controllers {

struct RewardDisplay {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Text> text;

    void Show(int amount) const {
        if (text)
            text->SetText("+" + std::to_string(amount));
        if (root)
            root->SetActive(true);
    }
    void Hide() const {
        if (root)
            root->SetActive(false);
    }
};

}  // namespace korvel::Plovets::UI::Feedback::Controllers
