/*
 * Walks the chain of base pointers from a type up to its root to answer questions on kinship,
 * fields and methods. Types are compared by address, so each must have a single TypeInfo.
 */
#include "platform/assets/TypeInfo.h"

namespace duel {

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other) return true;
    }
    return false;
}

void* TypeInfo::Upcast(void* object, const TypeInfo& to) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &to) return object;
        if (!t->base) break;
        // Converts one step at a time, because a base may lie at another address within the
        // object.
        object = t->toBase(object);
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName,
                                     const TypeInfo** declaredOn) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const FieldInfo& f : t->fields) {
            // The nearest type wins, so a derived field hides a base field of the same name.
            if (f.name == fieldName) {
                if (declaredOn) *declaredOn = t;
                return &f;
            }
        }
    }
    return nullptr;
}

std::vector<TypeInfo::BoundMethod> TypeInfo::FindMethods(std::string_view methodName) const {
    std::vector<BoundMethod> out;
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const MethodInfo& m : t->methods) {
            if (m.name != methodName) continue;
            const TypeInfo* self = this;
            const TypeInfo* owner = t;
            out.push_back(BoundMethod{
                &m, [self, owner, invoke = m.invoke](void* object, const EventArg& arg) {
                    // The method expects its declaring type, so the pointer is converted at call
                    // time; both TypeInfos must outlive the returned function.
                    invoke(self->Upcast(object, *owner), arg);
                }});
        }
    }
    return out;
}

}  // namespace duel
