#pragma once
// SharedVarRegistry: owns the run's shared vars and shared lists by name.
//
// Vars and lists live as long as the registry and never move, so pointers and
// SharedRefs to them stay valid that long; nothing is ever removed. Var names and
// list names are two separate name spaces. Scalar vars are created by kind name
// (what asset files do); records and lists are added from code.
//
// Asset files describe a var as
//   {"name": "CurrentLevel", "kind": "int", "value": 1,
//    "persistent": {"key": "level", "default": 1, "min": 1, "max": 1000000}}
// ("persistent" optional; "min" and "max", each optional, for an int or float: a stored
// value outside them is damage, and the default must lie within them)
// and refer to it as "var:CurrentLevel".

#include "platform/shared/SharedList.h"
#include "platform/shared/SharedVar.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace duel {

class SharedVarRegistry {
  public:
    static constexpr std::string_view kVarReferencePrefix = "var:";

    // Creates a scalar var of the kind named `kindName` ("int", "float", "bool",
    // "string") holding `initial`. Gives null, creating nothing, on an unknown kind
    // name (or "record"), an empty or taken name, or an initial value not of the
    // kind (an integer is taken for a float when exact); `error` says why.
    SharedVarBase* Create(std::string_view kindName, std::string name, const SharedScalar& initial,
                          std::string* error = nullptr);

    // Creates a var from its asset description (above); when it has "persistent",
    // binds it to `store` and reads its stored value. Gives null, creating nothing,
    // on any fault; `error` names the JSON path within `description` and the cause.
    SharedVarBase* CreateFromJson(const nlohmann::json& description, PrefsStore& store,
                                  std::string* error = nullptr);

    // Adds a var of any type from code. A taken name is a programming error:
    // throws std::invalid_argument.
    template <class T>
    SharedVar<T>& Add(std::string name, T initial) {
        CheckFreeVarName(name);
        auto var = std::make_unique<SharedVar<T>>(name, std::move(initial));
        SharedVar<T>& ref = *var;
        vars_.emplace(std::move(name), std::move(var));
        return ref;
    }

    // The var named `name` of any kind; null when missing.
    SharedVarBase* FindAny(std::string_view name) const;
    // The var named `name` when it holds a T; null when missing or of another type.
    template <class T>
    SharedVar<T>* Find(std::string_view name) const {
        return dynamic_cast<SharedVar<T>*>(FindAny(name));
    }
    // Like Find, for a reference "var:<name>"; null also when the prefix is missing.
    template <class T>
    SharedVar<T>* Resolve(std::string_view reference) const {
        const auto name = VarReferenceName(reference);
        return name ? Find<T>(*name) : nullptr;
    }
    // "<name>" of "var:<name>"; nothing without the prefix or with an empty name.
    static std::optional<std::string_view> VarReferenceName(std::string_view reference);

    std::size_t VarCount() const { return vars_.size(); }

    // Adds an empty list from code; a taken list name throws std::invalid_argument.
    template <class T>
    SharedList<T>& AddList(std::string name) {
        if (lists_.find(name) != lists_.end())
            throw std::invalid_argument("shared list '" + name + "' already exists");
        auto list = std::make_unique<SharedList<T>>(name);
        SharedList<T>& ref = *list;
        lists_.emplace(std::move(name), std::move(list));
        return ref;
    }
    // The list named `name` when it holds Ts; null when missing or of another type.
    template <class T>
    SharedList<T>* FindList(std::string_view name) const {
        auto it = lists_.find(name);
        return it == lists_.end() ? nullptr : dynamic_cast<SharedList<T>*>(it->second.get());
    }

  private:
    void CheckFreeVarName(const std::string& name) const;

    std::map<std::string, std::unique_ptr<SharedVarBase>, std::less<>> vars_;
    std::map<std::string, std::unique_ptr<SharedListBase>, std::less<>> lists_;
};

}  // namespace duel
