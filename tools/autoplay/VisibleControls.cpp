// Finding the buttons a person could press: shown, enabled and on top at their middle.
#include "tools/autoplay/VisibleControls.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace korvel::Plovets::Tools::Autoplay {

namespace {

// The words of a name or a label, lower case: "NoThanksButton" and "No thanks" both give
// no, thanks (and button).
std::vector<std::string> Words(const std::string& text) {
    // A word ends at anything that is not a letter or digit, and before a capital that follows a
    // small letter. Digits do not split: "ShopURL2" gives shop and url2, while "Buy2Now" stays the
    // single word buy2now.
    std::vector<std::string> words;
    std::string word;
    char before = ' ';
    for (char c : text) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for bytes outside ASCII.
        const auto u = static_cast<unsigned char>(c);
        const bool split = !std::isalnum(u) || (std::isupper(u) && std::islower(
                                                    static_cast<unsigned char>(before)));
        // Testing for an empty word keeps a run of separators, as in "No - thanks", from adding
        // empty entries.
        if (split && !word.empty()) {
            words.push_back(word);
            word.clear();
        }
        if (std::isalnum(u))
            word += static_cast<char>(std::tolower(u));
        before = c;
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

bool HasPhrase(const std::vector<std::string>& words, const std::vector<std::string>& phrase) {
    // An empty phrase would compare equal at every start, so it is refused here and matches
    // nothing.
    if (phrase.empty() || words.size() < phrase.size())
        return false;
    // The bound is a sum rather than a difference of unsigned sizes. Three words and a phrase of
    // two give the starts 0 and 1.
    for (std::size_t start = 0; start + phrase.size() <= words.size(); ++start) {
        if (std::equal(phrase.begin(), phrase.end(), words.begin() + static_cast<long>(start)))
            return true;
    }
    return false;
}

// Climbs from the object to its root and puts each parent's name in front, so the object's own
// name ends up after the last slash, where Matching looks for it.
std::string PathOf(const engine::Transform& transform) {
    std::string path = transform.gameObject().name();
    for (const engine::Transform* parent = transform.parent(); parent != nullptr;
         parent = parent->parent()) {
        path = parent->gameObject().name() + "/" + path;
    }
    return path;
}

std::string LabelOf(engine::GameObject& object) {
    std::string label;
    for (auto* text : object.GetComponentsInChildren<engine::Text>(false)) {
        // The space keeps the last word of one text from running into the first word of the next.
        if (!label.empty())
            label += ' ';
        label += text->text();
    }
    return label;
}

// Climbs the parents comparing addresses. The root counts as within itself, and a null object is
// within nothing.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& root) {
    for (const engine::Transform* at = object != nullptr ? &object->transform() : nullptr;
         at != nullptr; at = at->parent()) {
        if (&at->gameObject() == &root)
            return true;
    }
    return false;
}

}  // namespace

engine::GameObject* VisibleControls::TopmostAt(engine::Vector2 pointer, int screenHeight) {
    auto* events = engine::EventSystem::current();
    if (events == nullptr)
        return nullptr;
    engine::PointerEventData data;
    // Pointer pixels count down from the top and UI pixels up from the bottom: at height 1080,
    // pointer y 100 becomes 980. Find makes the opposite turn, so the two must agree.
    data.position = {pointer.x, static_cast<float>(screenHeight) - pointer.y};
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    // The first hit is taken as the topmost, so this relies on the order in which RaycastAll
    // leaves its results.
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

std::vector<VisibleControl> VisibleControls::Find(int screenHeight) {
    std::vector<VisibleControl> found;
    for (auto* button : engine::Object::FindObjectsOfType<engine::Button>()) {
        if (!button->IsInteractable() || !button->gameObject().activeInHierarchy())
            continue;
        const auto corners = engine::UiFactory::RectOf(button->gameObject()).GetWorldCorners();
        // Corners 0 and 2 are opposite ones, so half their sum is the centre: (100, 40) and (300,
        // 120) give (200, 80).
        const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        // A button less than a pixel wide or high, such as one collapsed by scaling, offers
        // nothing to press.
        if (corners[2].x - corners[0].x < 1.0f || corners[2].y - corners[0].y < 1.0f)
            continue;
        const engine::Vector2 pointer{middle.x, static_cast<float>(screenHeight) - middle.y};
        if (pointer.x < 0.0f || pointer.y < 0.0f || pointer.y > static_cast<float>(screenHeight))
            continue;
        // The press reaches the nearest click handler above what is hit first; only when that
        // is this button does a person's press there press it.
        engine::GameObject* top = TopmostAt(pointer, screenHeight);
        engine::GameObject* handler =
            engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(top);
        // The click must go to this button, and what was hit must be the button or something
        // inside it, such as its label.
        if (handler != &button->gameObject() || !IsWithin(top, button->gameObject()))
            continue;
        found.push_back({engine::Handle<engine::Button>(button), PathOf(button->transform()),
                         LabelOf(button->gameObject()), pointer});
    }
    // Sorting by path makes the list independent of the order in which the engine finds buttons.
    // Matching takes the first fit, so this order also settles which of several fitting buttons is
    // chosen.
    std::sort(found.begin(), found.end(),
              [](const VisibleControl& a, const VisibleControl& b) { return a.path < b.path; });
    return found;
}

// Goes control by control, trying the name before the label, so an earlier control's label beats a
// later control's name. The result points into `controls` and is valid only while that vector is
// unchanged.
const VisibleControl* VisibleControls::Matching(const std::vector<VisibleControl>& controls,
                                                const std::string& word) {
    const auto wanted = Words(word);
    for (const auto& control : controls) {
        const auto slash = control.path.rfind('/');
        // Only the last part of the path is compared; otherwise "shop" would fit every button
        // inside ShopPanel.
        const std::string name =
            slash == std::string::npos ? control.path : control.path.substr(slash + 1);
        if (HasPhrase(Words(name), wanted) || HasPhrase(Words(control.label), wanted))
            return &control;
    }
    return nullptr;
}

}  // namespace korvel::Plovets::Tools::Autoplay
