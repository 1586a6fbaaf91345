#pragma once
// FieldRules: what a field's value must be beyond its C++ type, declared where the
// type is registered (TypeRegistration, after the field) and enforced by every load:
//
//   .Field("mass", &Rigidbody::mass_).Positive()
//   .Field("rewardedFillRate", &TesselSettings::rewardedFillRate).Range(0, 1)
//   .Field("weapons", &WeaponUpgradeData::weapons).Required().NonEmpty()
//   .Field("icon", &Upgrade::icon).Names("asset:Sprite")
//
// - Ranges hold for a number, or for each number of an array of numbers (a vector, a
//   size). A shared var reference ("var:X") is left to the var's own declaration.
// - NonEmpty: an array or object with at least one item, a text with one character.
// - Names: a text names one of a set the load knows: "scene" (a scene's id),
//   "asset:<Record>" (the id of a data asset of that type), or a set the program
//   gives (AssetLoadOptions::names, such as "term"); a set it does not give, or an
//   asset type its registry lacks, is not checked. An empty text names nothing and passes (add
//   NonEmpty to refuse it).
// - Required: the JSON gives the field, where it describes a whole value (a data
//   asset, a component, a nested record); an override changes only what it names.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace duel {

class DecodeContext;

struct FieldRules {
    bool required = false;
    bool nonEmpty = false;
    std::optional<double> min;
    bool minExclusive = false;  // min itself is refused (Positive)
    std::optional<double> max;
    std::string names;  // the set a text must name; empty for none
};

// Reports each rule that `value` (already decoded without fault) breaks, at the
// context's current path; true when it keeps them all.
bool CheckFieldRules(const FieldRules& rules, const nlohmann::json& value, DecodeContext& ctx);

}  // namespace duel
