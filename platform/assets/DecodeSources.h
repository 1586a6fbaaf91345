#pragma once
// DecodeSources: what decoding a value may look up, provided by the loader while
// it loads one assets root. Field codecs reach it through DecodeContext.

#include <string>
#include <string_view>
#include <vector>

namespace duel {

class Component;
class ObjectTemplate;
class SharedVarRegistry;
class TypeRegistry;
struct AssetHandle;
struct TypeInfo;

class DecodeSources {
  public:
    virtual ~DecodeSources() = default;
    virtual const TypeRegistry& types() const = 0;
    // Null when there is no asset with this id.
    virtual const AssetHandle* FindAsset(std::string_view id) const = 0;
    virtual SharedVarRegistry& vars() const = 0;
    // Null when there is no template with this id.
    virtual const ObjectTemplate* FindTemplate(std::string_view id) const = 0;
    // A detached instance of a component type, for "is it a T" checks (valid during the load).
    virtual const Component* Prototype(const TypeInfo& type) = 0;
    // Why `name` is not one of the set `set` (FieldRules::names); empty when it is,
    // and when the load knows no such set.
    virtual std::string NameFault(std::string_view set, std::string_view name) const = 0;
    // The scenes by build index (project.json's "scenes").
    virtual const std::vector<std::string>& BuildList() const = 0;
};

}  // namespace duel
