#pragma once
// AssetHandle: one loaded data asset, type-erased. The database owns the object;
// it lives as long as the database.

#include <memory>
#include <string>

namespace duel {

struct TypeInfo;

struct AssetHandle {
    std::string id;                  // "weapons/revolver"
    const TypeInfo* type = nullptr;  // the record type the file declared
    std::shared_ptr<void> object;    // a `type` object
};

}  // namespace duel
