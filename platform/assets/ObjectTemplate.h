#pragma once
// ObjectTemplate: one parsed template file ("templates/bullets/fire.json", id
// "bullets/fire"), owned by the AssetDatabase and valid as long as it.

#include <string>

#include "platform/assets/NodeSpec.h"

namespace duel {

class ObjectTemplate {
  public:
    ObjectTemplate(std::string id, std::string file) : id_(std::move(id)), file_(std::move(file)) {}

    const std::string& id() const { return id_; }
    const std::string& file() const { return file_; }
    const NodeSpec& root() const { return root_; }
    NodeSpec& mutableRoot() { return root_; }

  private:
    std::string id_;
    std::string file_;
    NodeSpec root_;
};

}  // namespace duel
