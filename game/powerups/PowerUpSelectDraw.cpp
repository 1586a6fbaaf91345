#include "game/powerups/PowerUpSelectDraw.h"

#include <algorithm>

#include "game/data/PowerupAsset.h"
#include "platform/time/Random.h"

namespace duel {

namespace {

bool Contains(const std::vector<const PowerupAsset*>& list, const PowerupAsset* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

}  // namespace

void PowerUpSelectDraw::Start(const std::vector<const PowerupAsset*>& catalogue) {
    unvisited.clear();
    for (const PowerupAsset* p : catalogue) {
        if (p && !Contains(unvisited, p)) unvisited.push_back(p);
    }
    seen.clear();
    displayed.clear();
    rvDisplayedIndex = -1;
}

void PowerUpSelectDraw::Draw(int slots, Random& random) {
    // Each opening shows its own choices: the last opening's are not carried over.
    displayed.clear();
    for (int n = 0; n < slots; ++n) {
        if (unvisited.empty()) {
            // The least recently seen come back, never one this opening shows already.
            const std::size_t count = std::min(static_cast<std::size_t>(slots), seen.size());
            unvisited.assign(seen.end() - static_cast<std::ptrdiff_t>(count), seen.end());
            std::erase_if(unvisited,
                          [this](const PowerupAsset* p) { return Contains(displayed, p); });
            // Short of the slots' worth of the least recent: any other not shown yet.
            for (auto it = seen.rbegin(); unvisited.empty() && it != seen.rend(); ++it) {
                if (!Contains(displayed, *it)) unvisited.push_back(*it);
            }
            if (unvisited.empty()) break;  // a catalogue shorter than the slots
        }
        const int i = random.Range(0, static_cast<int>(unvisited.size()));
        const PowerupAsset* p = unvisited[static_cast<std::size_t>(i)];
        displayed.push_back(p);
        std::erase(seen, p);
        seen.insert(seen.begin(), p);
        unvisited.erase(unvisited.begin() + i);
    }
    std::stable_sort(displayed.begin(), displayed.end(),
                     [](const PowerupAsset* a, const PowerupAsset* b) {
                         return a->RelativeValue() < b->RelativeValue();
                     });
    rvDisplayedIndex = static_cast<int>(displayed.size()) - 1;
}

}  // namespace duel
