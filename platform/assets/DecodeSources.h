#pragma once
// DecodeSources: what decoding a value may look up, provided by the loader while
// it loads one assets root. Field codecs reach it through DecodeContext.

#include <string_view>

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
};

}  // namespace duel
