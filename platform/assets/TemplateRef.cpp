/*
 * Reads the id and root name through the held pointer, with a shared empty string as fallback.
 */
#include "platform/assets/TemplateRef.h"

namespace duel {
namespace {
const std::string kEmpty;
}

const std::string& TemplateRef::id() const {
    return template_ ? template_->id() : kEmpty;
}
const std::string& TemplateRef::name() const {
    return template_ ? template_->root().name : kEmpty;
}

}  // namespace duel
