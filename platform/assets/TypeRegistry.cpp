/*
 * Holds the lookup tables that lead from a data name or a C++ type to its description. The
 * constructor enters the two built-in types; later registrations go through Add or AddEnum, which
 * throw std::logic_error on a duplicate. The Find functions then answer from the maps, with null
 * for a miss.
 */
#include "platform/assets/TypeRegistry.h"

namespace duel {

TypeRegistry::TypeRegistry() {
    // Every component's root: "SetEnabled" works on any component.
    TypeInfo& component = Add("Component", TypeKind::Component, typeid(duel::Component));
    component.isInstance = +[](const duel::Component&) { return true; };
    component.fromObject = +[](Object& o) -> void* { return static_cast<duel::Component*>(&o); };
    // Component<T>() copies this pointer into each new type's base, so it must be set before other
    // components register.
    componentRoot_ = &component;
    TypeRegistration<duel::Component>(*this, component)
        .Method("SetEnabled", &duel::Component::SetEnabled);

    TypeInfo& object = Add("GameObject", TypeKind::GameObject, typeid(GameObject));
    object.fromObject = +[](Object& o) -> void* { return static_cast<GameObject*>(&o); };
    TypeRegistration<GameObject>(*this, object).Method("SetActive", &GameObject::SetActive);
}

TypeInfo& TypeRegistry::Add(std::string name, TypeKind kind, std::type_index type) {
    if (name.empty()) throw std::logic_error("a registered type needs a name");
    if (byName_.count(name))
        throw std::logic_error("the type name \"" + name + "\" is registered twice");
    if (byType_.count(type)) {
        throw std::logic_error("\"" + name + "\" is already registered as \"" +
                               byType_[type]->name + "\"");
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->kind = kind;
    info->cpp = type;
    // The TypeInfo lives on the heap, so this reference and the map pointers stay valid when the
    // unique_ptr moves or types_ grows.
    TypeInfo& ref = *info;
    // The name was moved into the info above, so the key is copied from there.
    byName_.emplace(ref.name, &ref);
    byType_.emplace(type, &ref);
    types_.push_back(std::move(info));
    return ref;
}

void TypeRegistry::AddEnum(std::type_index type, EnumInfo info) {
    if (enums_.count(type))
        throw std::logic_error("the enum \"" + info.name + "\" is registered twice");
    enums_.emplace(type, std::move(info));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    // Map nodes stay put, so the pointer survives later AddEnum calls.
    return it == enums_.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : byName_) out.push_back(name);
    return out;
}

}  // namespace duel
