#pragma once
// SharedList<T>: a named list asset that several components fill and read (the
// powerup catalogue, the enabled upgrade cells, the bonus backdrops...).
//
// Order is insertion order; duplicates are allowed. Listeners are told after
// every change: each Add, a Remove that removed something, a Clear of a
// non-empty list. Indexes count from 0.

#include "platform/shared/SharedListBase.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace duel {

template <class T>
class SharedList final : public SharedListBase {
  public:
    explicit SharedList(std::string name, std::vector<T> items = {})
        : SharedListBase(std::move(name)), items_(std::move(items)) {}

    void Add(T item) {
        items_.push_back(std::move(item));
        NotifyChanged();
    }
    // Removes the first item equal to `item`; false (and no notification) when none is.
    bool Remove(const T& item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return false;
        items_.erase(it);
        NotifyChanged();
        return true;
    }
    void Clear() {
        if (items_.empty()) return;
        items_.clear();
        NotifyChanged();
    }

    std::size_t Count() const override { return items_.size(); }
    // Throws std::out_of_range past the end.
    const T& At(std::size_t index) const { return items_.at(index); }
    const T& operator[](std::size_t index) const { return At(index); }
    bool Contains(const T& item) const { return IndexOf(item).has_value(); }
    std::optional<std::size_t> IndexOf(const T& item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return std::nullopt;
        return static_cast<std::size_t>(it - items_.begin());
    }
    // Valid until the next change.
    const std::vector<T>& Items() const { return items_; }

  private:
    std::vector<T> items_;
};

}  // namespace duel
