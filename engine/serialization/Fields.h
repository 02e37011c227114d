// The one way a record describes its fields, shared by the JSON settings
// loader, the save-file serializer and the remote-configuration binder:
//
//   struct LivesParameters {
//       static constexpr std::string_view TypeName = "korvel.Plovets.CoreGameplay.LivesParameters";
//       int maxLives = 5;
//       float refillTime = 1800.0f;
//       template <class V>
//       void Fields(V& v) {
//           v("maxLives", maxLives);
//           v("refillTime", refillTime);
//       }
//   };
//
// A visitor is any object callable as v(std::string_view name, FieldType&).
// Types that cannot have a member Fields (engine math types) provide a free
// DescribeFields(v, value) found by argument-dependent lookup.
// A name may be marked with how a file holds the field; every visitor takes
// the mark as the plain name, the JSON reader and writer also heed it:
//
//   v(engine::Required("x"), x);                  // a file must give it
//   v(engine::OmittedWhenDefault("extra"), extra); // left out while default
//
// Enums may list their names for readable files:
//
//   template <> struct engine::EnumNames<LockType> {
//       static constexpr std::array<std::pair<LockType, std::string_view>, 2> values{
//           {{LockType::None, "None"}, {LockType::Red, "Red"}}};
//   };
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorInt.h"

namespace engine {

// Specialise with a static constexpr `values` array of {enumerator, name}.
template <class E>
struct EnumNames;

// How a file holds a field: the reader's missing-field policy decides for a
// Usual field; a Required one must be present whatever the policy; an
// OmittedWhenDefault one is left out of written files while it equals its
// type's default value, and reads back as that default when absent.
enum class FieldPresence { Usual, Required, OmittedWhenDefault };

// A field name with its presence; converts to the plain name for visitors
// that need only that.
template <FieldPresence P>
struct MarkedFieldName {
    std::string_view name;
    constexpr operator std::string_view() const { return name; }
};

constexpr MarkedFieldName<FieldPresence::Required> Required(std::string_view name) {
    return {name};
}

constexpr MarkedFieldName<FieldPresence::OmittedWhenDefault> OmittedWhenDefault(
    std::string_view name) {
    return {name};
}

// The presence a visitor's name argument carries.
template <class N>
inline constexpr FieldPresence PresenceOf = FieldPresence::Usual;
template <FieldPresence P>
inline constexpr FieldPresence PresenceOf<MarkedFieldName<P>> = P;

namespace detail {

// A visitor that accepts every field and does nothing; used to detect records.
struct FieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class T, class C, class A>
struct IsMap<std::map<K, T, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace detail

template <class T>
concept HasMemberFields = requires(T& t, detail::FieldProbe& probe) {
    t.Fields(probe);
};

template <class T>
concept HasFreeFields = requires(T& t, detail::FieldProbe& probe) {
    DescribeFields(probe, t);
};

// A type whose fields can be visited by name.
template <class T>
concept FieldRecord = HasMemberFields<T> || HasFreeFields<T>;

// What is wrong with a record's values taken together: the field's dotted path inside the
// record and the problem ("must be more than 0, not -5").
struct FieldProblem {
    std::string path;
    std::string what;
};

// A record that checks its own values once they are read, wherever they come from (a
// settings file, a remote value): CheckFields() names the first field that is wrong, or
// gives nothing.
template <class T>
concept CheckedFieldRecord = requires(const T& record) {
    { record.CheckFields() } -> std::same_as<std::optional<FieldProblem>>;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

// Visits the fields of a record, whichever way it describes them.
template <class V, FieldRecord T>
void VisitFields(V& visitor, T& record) {
    if constexpr (HasMemberFields<T>) {
        record.Fields(visitor);
    } else {
        DescribeFields(visitor, record);
    }
}

// The name of an enumerator, or nothing when it has none.
template <NamedEnum E>
std::optional<std::string_view> EnumToName(E value) {
    for (const auto& [enumerator, name] : EnumNames<E>::values) {
        if (enumerator == value) {
            return name;
        }
    }
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view text) {
    for (const auto& [enumerator, name] : EnumNames<E>::values) {
        if (name == text) {
            return enumerator;
        }
    }
    return std::nullopt;
}

// Field lists of the engine's value types, as the game's data writes them.
template <class V>
void DescribeFields(V& v, Vector2& value) {
    v("x", value.x);
    v("y", value.y);
}
template <class V>
void DescribeFields(V& v, Vector3& value) {
    v("x", value.x);
    v("y", value.y);
    v("z", value.z);
}
template <class V>
void DescribeFields(V& v, Vector2Int& value) {
    v("x", value.x);
    v("y", value.y);
}
template <class V>
void DescribeFields(V& v, Vector3Int& value) {
    v("x", value.x);
    v("y", value.y);
    v("z", value.z);
}
template <class V>
void DescribeFields(V& v, Color& value) {
    v("r", value.r);
    v("g", value.g);
    v("b", value.b);
    v("a", value.a);
}

}  // namespace engine
