#pragma once
// Signal<Args...>: a list of callbacks with scoped connections.
//
// Connecting returns a Connection; destroying or resetting it disconnects. The
// signal may be changed while it is being emitted: a callback connected during
// an emit is first called by the next emit, one disconnected during an emit is
// not called after that. A Connection outliving its Signal is harmless.

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace duel {

class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept
        : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (disconnect_) std::exchange(disconnect_, nullptr)();
    }
    bool Connected() const { return static_cast<bool>(disconnect_); }

  private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    Signal() : impl_(std::make_shared<Impl>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    [[nodiscard]] Connection Connect(Callback callback) {
        const unsigned id = ++impl_->nextId;
        impl_->slots.push_back(Slot{id, std::move(callback)});
        std::weak_ptr<Impl> weak = impl_;
        return Connection([weak, id] {
            if (auto impl = weak.lock()) impl->Remove(id);
        });
    }

    void Emit(Args... args) {
        // Hold the state alive: a callback may destroy the Signal's owner.
        std::shared_ptr<Impl> impl = impl_;
        ++impl->emitting;
        const std::size_t count = impl->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (impl->slots[i].id != 0) impl->slots[i].callback(args...);
        }
        if (--impl->emitting == 0 && impl->dirty) impl->Compact();
    }

    std::size_t Size() const {
        std::size_t n = 0;
        for (const auto& s : impl_->slots) n += s.id != 0 ? 1 : 0;
        return n;
    }
    bool Empty() const { return Size() == 0; }
    void DisconnectAll() {
        for (auto& s : impl_->slots) s.id = 0;
        impl_->dirty = true;
        if (impl_->emitting == 0) impl_->Compact();
    }

  private:
    struct Slot {
        unsigned id;
        Callback callback;
    };
    struct Impl {
        std::deque<Slot>
            slots;  // deque: a connect during an emit must not move the callback being run
        unsigned nextId = 0;
        int emitting = 0;
        bool dirty = false;
        void Remove(unsigned id) {
            for (auto& s : slots) {
                if (s.id == id) {
                    s.id = 0;
                    dirty = true;
                }
            }
            if (emitting == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return s.id == 0; });
            dirty = false;
        }
    };
    std::shared_ptr<Impl> impl_;
};

}  // namespace duel
