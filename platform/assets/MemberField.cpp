/*
 * Adds rows to a type's field table and compiles the decoders of the common member types, which
 * other sources including the header then link to.
 */
#include "platform/assets/MemberField.h"

#include <stdexcept>

namespace duel {

// Both checks come before the table is touched, so a refused name leaves the type as it was.
// "type" is reserved for every kind, "enabled" for components only.
void AddMemberField(TypeInfo& type, std::string name, MemberDecoder decode, std::ptrdiff_t offset) {
    if (name == "type" || (type.kind == TypeKind::Component && name == "enabled"))
        throw std::logic_error("\"" + name + "\" is reserved and cannot be a field of " +
                               type.name);
    if (type.FindField(name))
        throw std::logic_error(type.name + " already has a field \"" + name + "\"");
    FieldInfo field;
    field.name = std::move(name);
    field.decodeMember = decode;
    field.offset = offset;
    type.fields.push_back(std::move(field));
}

#define DUEL_MEMBER_DECODER(M)                                                                 \
    template std::optional<FieldBinder> DecodeMember<M>(const nlohmann::json&, DecodeContext&, \
                                                        std::ptrdiff_t);
DUEL_COMMON_MEMBER_TYPES(DUEL_MEMBER_DECODER)
#undef DUEL_MEMBER_DECODER

}  // namespace duel
