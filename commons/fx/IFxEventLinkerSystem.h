// What a sound handler needs of the effect bus: adding listeners to ids,
// alone or in groups, and taking them out again. A listener is named by the
// id the add returned; the same callable added twice is two listeners.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "commons/fx/FxArguments.h"

namespace korvel::Commons::Fx {

class IFxEventLinkerSystem {
public:
    using Listener = std::function<void(const FxArguments::IEventArgs*)>;
    using ListenerId = int;

    virtual ~IFxEventLinkerSystem() = default;

    virtual ListenerId AddListenerTo(int id, Listener listener) = 0;
    // Each pair in order; the ids in the same order.
    virtual std::vector<ListenerId> AddListenersTo(
        const std::vector<std::pair<int, Listener>>& listeners) = 0;
    // The last occurrence of the listener; nothing when it is not there.
    virtual void RemoveListenerFrom(int id, ListenerId listener) = 0;
    // Every listener of each id; an id without any warns "Tried to remove
    // NAME listener when no subscriber exists.", NAME from names (the
    // number when names is empty).
    virtual void RemoveAllListenersOf(const std::vector<int>& ids,
                                      const std::vector<std::string>& names = {}) = 0;

    template <class T>
    requires std::is_enum_v<T> ListenerId AddListenerTo(T type, Listener listener) {
        return AddListenerTo(static_cast<int>(type), std::move(listener));
    }
    template <class T>
    requires std::is_enum_v<T> std::vector<ListenerId> AddListenersTo(
        const std::vector<std::pair<T, Listener>>& listeners) {
        std::vector<std::pair<int, Listener>> ids;
        for (const auto& [type, listener] : listeners) {
            ids.emplace_back(static_cast<int>(type), listener);
        }
        return AddListenersTo(ids);
    }
    template <class T>
    requires std::is_enum_v<T>
    void RemoveListenerFrom(T type, ListenerId listener) {
        RemoveListenerFrom(static_cast<int>(type), listener);
    }
    // name(type) gives the type's name for the warning.
    template <class T, class NameOf>
    requires std::is_enum_v<T>
    void RemoveAllListenersOf(const std::vector<T>& types, NameOf name) {
        std::vector<int> ids;
        std::vector<std::string> names;
        for (T type : types) {
            ids.push_back(static_cast<int>(type));
            names.push_back(name(type));
        }
        RemoveAllListenersOf(ids, names);
    }
};

}  // namespace korvel::Commons::Fx
