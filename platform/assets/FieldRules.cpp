/*
 * Checks a field's JSON value against the rules registered with the field: not empty, within a
 * numeric range, and a known name. The three checks are independent and all run, so one value can
 * be reported for several reasons. A rule passes over values of a kind it does not apply to.
 */
#include "platform/assets/FieldRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/DecodeContext.h"

namespace duel {
namespace {

// At least one bound must be set, as the last line reads `max` unasked; CheckRange returns early
// when there is none.
std::string Bounds(const FieldRules& rules) {
    if (rules.min && rules.max) return fmt::format("from {} to {}", *rules.min, *rules.max);
    if (rules.min && rules.minExclusive) return fmt::format("greater than {}", *rules.min);
    if (rules.min) return fmt::format("at least {}", *rules.min);
    return fmt::format("at most {}", *rules.max);
}

bool InRange(const FieldRules& rules, double v) {
    // With an exclusive minimum of 0, 0 fails and 0.001 passes. The maximum itself is allowed.
    if (rules.min && (rules.minExclusive ? v <= *rules.min : v < *rules.min)) return false;
    if (rules.max && v > *rules.max) return false;
    return true;
}

bool CheckNumber(const FieldRules& rules, const nlohmann::json& value, DecodeContext& ctx) {
    if (!value.is_number() || InRange(rules, value.get<double>())) return true;
    ctx.Error(fmt::format("must be {}, got {}", Bounds(rules), value.dump()));
    return false;
}

bool CheckRange(const FieldRules& rules, const nlohmann::json& value, DecodeContext& ctx) {
    if (!rules.min && !rules.max) return true;
    // In an array the bounds apply to each element, one level deep.
    if (!value.is_array()) return CheckNumber(rules, value, ctx);
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        DecodeContext::PathScope scope(ctx, i);
        // The call stands before `&& ok` so that later elements are still checked after a failure.
        ok = CheckNumber(rules, value[i], ctx) && ok;
    }
    return ok;
}

bool CheckName(const FieldRules& rules, const nlohmann::json& value, DecodeContext& ctx) {
    // Empty text passes as "no name given"; nonEmpty is the rule that forbids it.
    if (rules.names.empty() || !value.is_string() || value.get_ref<const std::string&>().empty())
        return true;
    std::string fault = ctx.sources().NameFault(rules.names, value.get_ref<const std::string&>());
    if (fault.empty()) return true;
    ctx.Error(std::move(fault));
    return false;
}

}  // namespace

bool CheckFieldRules(const FieldRules& rules, const nlohmann::json& value, DecodeContext& ctx) {
    bool ok = true;
    // The kinds are tested first because the JSON library also calls null empty.
    const bool empty = value.is_string() ? value.get_ref<const std::string&>().empty()
                                         : (value.is_array() || value.is_object()) && value.empty();
    if (rules.nonEmpty && empty) {
        ctx.Error(value.is_string() ? "must not be empty text" : "must not be empty");
        ok = false;
    }
    ok = CheckRange(rules, value, ctx) && ok;
    return CheckName(rules, value, ctx) && ok;
}

}  // namespace duel
