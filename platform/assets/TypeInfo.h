#pragma once
// TypeInfo: what the loader knows of one registered type: its name, how to make
// one, its fields and its invokable methods. Made by TypeRegistry; see there.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/assets/Binder.h"
#include "platform/assets/FieldRules.h"
#include "platform/events/EventArg.h"

namespace duel {

class Component;
class DecodeContext;
class Object;
class SharedListBase;
class SharedVarBase;

enum class TypeKind {
    Component,   // placed on objects: {"type": "Name", ...fields}
    Record,      // a data asset, a nested value, or the value of a shared var
    GameObject,  // the object itself, as the target of wired event calls
};

// Decodes a field's JSON into a binder that writes the member `offset` bytes into an
// object. One per C++ type (MemberField.h), shared by every field of that type.
using MemberDecoder = std::optional<FieldBinder> (*)(const nlohmann::json& value,
                                                     DecodeContext& ctx, std::ptrdiff_t offset);

struct FieldInfo {
    std::string name;
    // A field with a decoder of its own (one holding state); empty for a data member.
    std::function<std::optional<FieldBinder>(const nlohmann::json& value, DecodeContext& ctx)>
        decode;
    // A data member: its type's decoder and its place in an object of the declaring type.
    MemberDecoder decodeMember = nullptr;
    std::ptrdiff_t offset = 0;
    FieldRules rules;  // what the value must be beyond its type (FieldRules.h)

    // The field's JSON as a binder for an object of the declaring type.
    std::optional<FieldBinder> Decode(const nlohmann::json& value, DecodeContext& ctx) const {
        return decodeMember ? decodeMember(value, ctx, offset) : decode(value, ctx);
    }
};

// The kinds of argument a wired event call can pass.
enum class ArgKind { None, Int, Float, Bool, String, Object };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // For object arguments of a component type: the test the fixed argument's
    // object must pass (it holds such a component); null for objects of any kind.
    bool (*objectTest)(const Component&) = nullptr;
    std::type_index argType = typeid(void);  // the object argument's type, for messages
    // `self` points at an object of the declaring type.
    std::function<void(void* self, const EventArg& arg)> invoke;
};

struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Record;
    std::type_index cpp = typeid(void);
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;  // a pointer to this type, as a pointer to `base`
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    // Components (makeComponent is null for abstract types).
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    bool (*isInstance)(const Component&) = nullptr;  // the component is one of these
    // Components and GameObject: the object seen as a pointer to this type.
    void* (*fromObject)(Object&) = nullptr;

    // Records.
    std::shared_ptr<void> (*makeRecord)() = nullptr;
    // Checks that need the game's knowledge (a record's fields together), run on a
    // record decoded from each JSON value of this type; `record` points at one of
    // these. Faults go to the context, at paths under the record's.
    std::function<void(const void* record, DecodeContext& ctx)> check;
    // Adds a SharedVar<T> (or SharedVar<const T*> for `pointer`) named `name` to
    // the context's var registry, its value decoded from `value`; null on a fault
    // (reported in ctx).
    SharedVarBase* (*makeVar)(const nlohmann::json& value, std::string name, bool pointer,
                              DecodeContext& ctx) = nullptr;
    // The same for a SharedList<T> (or SharedList<const T*>) filled with `items` (a JSON array).
    SharedListBase* (*makeList)(const nlohmann::json& items, std::string name, bool pointer,
                                DecodeContext& ctx) = nullptr;

    // This type or one of its registered bases is `other`.
    bool IsA(const TypeInfo& other) const;
    // `object` (a pointer to this type) as a pointer to `to`, a base or this type.
    void* Upcast(void* object, const TypeInfo& to) const;

    // The field named `name` on this type or its bases (null when none).
    // `declaredOn` gets the type that declares it.
    const FieldInfo* FindField(std::string_view name, const TypeInfo** declaredOn = nullptr) const;

    // Methods named `name` on this type and its bases, own first; each invoke
    // takes `self` as a pointer to THIS type.
    struct BoundMethod {
        const MethodInfo* info;
        std::function<void(void* self, const EventArg& arg)> invoke;
    };
    std::vector<BoundMethod> FindMethods(std::string_view name) const;
};

}  // namespace duel
