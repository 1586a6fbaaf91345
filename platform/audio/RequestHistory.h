#pragma once
// Keeps a request log bounded: a headless run (the bot, a soak of hundreds of
// levels) asks for sounds and haptics all the time and nobody drains them, so the
// oldest half goes once a log reaches its limit.

#include <cstddef>
#include <vector>

namespace duel {

constexpr std::size_t kRequestHistoryLimit = 4096;

template <class T>
void AppendBounded(std::vector<T>& log, T value) {
    if (log.size() >= kRequestHistoryLimit)
        log.erase(log.begin(), log.begin() + kRequestHistoryLimit / 2);
    log.push_back(std::move(value));
}

}  // namespace duel
