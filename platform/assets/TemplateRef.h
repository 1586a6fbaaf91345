#pragma once
// TemplateRef: a field naming a template ("template:bullets/fire"), to instantiate
// through the AssetDatabase or spawn through the ObjectPool. Empty when the data
// gives none. The template belongs to the database; a TemplateRef is valid as
// long as the database that loaded it.

#include <string>

#include "platform/assets/ObjectTemplate.h"

namespace duel {

class TemplateRef {
  public:
    TemplateRef() = default;
    explicit TemplateRef(const ObjectTemplate* t) : template_(t) {}

    bool empty() const { return template_ == nullptr; }
    explicit operator bool() const { return template_ != nullptr; }
    const ObjectTemplate* get() const { return template_; }
    // "bullets/fire"; empty for an empty reference.
    const std::string& id() const;
    // The name of the template's root object (what its instances are called).
    const std::string& name() const;

    bool operator==(const TemplateRef&) const = default;

  private:
    const ObjectTemplate* template_ = nullptr;
};

}  // namespace duel
