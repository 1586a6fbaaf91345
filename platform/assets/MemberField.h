#pragma once
// Data-member fields, as TypeRegistration::Field registers them: a row of the
// type's field table holding the member's offset and its C++ type's decoder. The
// decoder is one function per C++ type, shared by every field of that type, so a
// field costs the compiler next to nothing; the common types' decoders are
// compiled once, in MemberField.cpp.

#include <nlohmann/json_fwd.hpp>

#include <bit>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/BasicCodecs.h"
#include "platform/assets/EventCodec.h"
#include "platform/assets/MathCodecs.h"
#include "platform/assets/ReferenceCodecs.h"
#include "platform/assets/TypeInfo.h"

namespace duel {

// A MemberDecoder for members of type M: its codec's binder, writing at the offset.
template <class M>
std::optional<FieldBinder> DecodeMember(const nlohmann::json& value, DecodeContext& ctx,
                                        std::ptrdiff_t offset) {
    std::optional<Binder<M>> bind = FieldCodec<M>::Decode(value, ctx);
    if (!bind) return std::nullopt;
    return [offset, bind = std::move(*bind)](void* object, const BindContext& bc) {
        bind(*reinterpret_cast<M*>(static_cast<char*>(object) + offset), bc);
    };
}

// The byte offset of `member` in a T. The Itanium C++ ABI (GCC, Clang) represents a
// data member pointer by exactly that offset; members of a virtual base have none.
template <class T, class M>
std::ptrdiff_t MemberOffset(M T::*member) {
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t),
                  "data member pointers are expected to be byte offsets (Itanium C++ ABI)");
    return std::bit_cast<std::ptrdiff_t>(member);
}

// Adds the field `name` to `type` (std::logic_error for a reserved or taken name).
void AddMemberField(TypeInfo& type, std::string name, MemberDecoder decode, std::ptrdiff_t offset);

// The field types common enough to have their decoder compiled once.
#define DUEL_COMMON_MEMBER_TYPES(X) \
    X(int)                          \
    X(float)                        \
    X(double)                       \
    X(bool)                         \
    X(std::string)                  \
    X(std::vector<int>)             \
    X(std::vector<float>)           \
    X(std::vector<std::string>)     \
    X(glm::vec2)                    \
    X(glm::vec3)                    \
    X(glm::vec4)                    \
    X(glm::quat)                    \
    X(Color)                        \
    X(AnimationCurve)               \
    X(TemplateRef)                  \
    X(EditorEvent)                  \
    X(Ref<GameObject>)              \
    X(Ref<Transform>)               \
    X(SharedRef<int>)               \
    X(SharedRef<float>)             \
    X(SharedRef<bool>)              \
    X(SharedRef<std::string>)

#define DUEL_EXTERN_MEMBER_DECODER(M)                                                 \
    extern template std::optional<FieldBinder> DecodeMember<M>(const nlohmann::json&, \
                                                               DecodeContext&, std::ptrdiff_t);
DUEL_COMMON_MEMBER_TYPES(DUEL_EXTERN_MEMBER_DECODER)
#undef DUEL_EXTERN_MEMBER_DECODER

}  // namespace duel
