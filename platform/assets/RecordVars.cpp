/*
 * Decodes the items of a JSON array without knowing the record's C++ type, for the templates in
 * the header that build shared lists. Records come back as binders to apply to fresh objects,
 * asset references as untyped pointers the caller casts back. Both go through DecodeEach and give
 * either one entry per item, in order, or nothing.
 */
#include "platform/assets/RecordVars.h"

#include <nlohmann/json.hpp>

namespace duel::var_detail {
namespace {

// Decodes each item of the array `items` with `decode`; false after any fault.
template <class Decode>
bool DecodeEach(const nlohmann::json& items, DecodeContext& ctx, Decode decode) {
    if (!items.is_array()) {
        ctx.Error("expected an array, got " + JsonText(items));
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        DecodeContext::PathScope scope(ctx, i);
        // Goes on after a failed item, so each bad item gets its own report.
        if (!decode(items[i])) ok = false;
    }
    return ok;
}

}  // namespace

std::optional<std::vector<FieldBinder>> DecodeRecordItems(std::type_index type,
                                                          const nlohmann::json& items,
                                                          DecodeContext& ctx) {
    std::vector<FieldBinder> out;
    // Only an array is sized here; anything else is left for DecodeEach to report.
    if (items.is_array()) out.reserve(items.size());
    const bool ok = DecodeEach(items, ctx, [&](const nlohmann::json& item) {
        auto fields = codec_detail::DecodeRecord(type, item, ctx);
        if (fields) out.push_back(std::move(*fields));
        return fields.has_value();
    });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<const void*>> DecodeAssetItems(std::type_index type,
                                                         const nlohmann::json& items,
                                                         DecodeContext& ctx) {
    std::vector<const void*> out;
    const bool ok = DecodeEach(items, ctx, [&](const nlohmann::json& item) {
        // A null pointer can be a valid item (a null reference), so `found`, not the pointer,
        // tells a fault.
        bool found = true;
        const void* p = codec_detail::DecodeAssetPointer(type, item, ctx, found);
        if (found) out.push_back(p);
        return found;
    });
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace duel::var_detail
