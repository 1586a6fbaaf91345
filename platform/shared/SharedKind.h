#pragma once
// The kinds of value a shared var holds, and their names in asset files.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace duel {

enum class SharedKind { Int, Float, Bool, String, Record };

// The four kinds that asset files can create and that can persist in a PrefsStore.
template <class T>
concept SharedScalarType = std::same_as<T, std::int32_t> || std::same_as<T, float> ||
    std::same_as<T, bool> || std::same_as<T, std::string>;

template <class T>
constexpr SharedKind SharedKindOf() {
    if constexpr (std::same_as<T, std::int32_t>)
        return SharedKind::Int;
    else if constexpr (std::same_as<T, float>)
        return SharedKind::Float;
    else if constexpr (std::same_as<T, bool>)
        return SharedKind::Bool;
    else if constexpr (std::same_as<T, std::string>)
        return SharedKind::String;
    else
        return SharedKind::Record;
}

// "int", "float", "bool", "string" or "record".
constexpr std::string_view SharedKindName(SharedKind kind) {
    switch (kind) {
        case SharedKind::Int:
            return "int";
        case SharedKind::Float:
            return "float";
        case SharedKind::Bool:
            return "bool";
        case SharedKind::String:
            return "string";
        case SharedKind::Record:
            return "record";
    }
    return "record";
}

// The scalar kind named `name`; nothing for "record" (records are made from code) or an unknown
// name.
constexpr std::optional<SharedKind> ParseSharedScalarKind(std::string_view name) {
    for (SharedKind k :
         {SharedKind::Int, SharedKind::Float, SharedKind::Bool, SharedKind::String}) {
        if (SharedKindName(k) == name) return k;
    }
    return std::nullopt;
}

}  // namespace duel
