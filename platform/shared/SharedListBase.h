#pragma once
// SharedListBase: the name and change notification of every SharedList<T>.

#include "platform/base/Signal.h"

#include <cstddef>
#include <functional>
#include <string>

namespace duel {

class SharedListBase {
  public:
    virtual ~SharedListBase() = default;
    SharedListBase(const SharedListBase&) = delete;
    SharedListBase& operator=(const SharedListBase&) = delete;

    const std::string& Name() const { return name_; }
    virtual std::size_t Count() const = 0;

    // Called after every change of the list's contents (see SharedList.h).
    [[nodiscard]] Connection OnChanged(std::function<void()> listener) {
        return changed_.Connect(std::move(listener));
    }

  protected:
    explicit SharedListBase(std::string name) : name_(std::move(name)) {}
    void NotifyChanged() { changed_.Emit(); }

  private:
    std::string name_;
    Signal<> changed_;
};

}  // namespace duel
