/*
 * Keeps a fixed-size grid of decorations scrolling past the object. Start() works out the origin,
 * checks the kinds and fills the grid; Update() then moves the decorations and a checkpoint
 * together. When the object is a cell width from the checkpoint, Shift() destroys one slab, slides
 * the references along and has BuildCell() fill the slab that came free. The origin itself does
 * not scroll, so a cell index keeps meaning the same place.
 */
#include "game/universe/Universe.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "platform/assets/AssetDatabase.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace duel {

void Universe::Start() {
    speed = glm::vec3(0.0f, 0.0f, speedAlongZ);
    const glm::vec3 position = transform().position();
    // Centres the grid on the object before the offset: 6 cells spaced 5 apart put cell 0 at 12.5
    // below the position and cell 5 at 12.5 above it.
    origin_ = position - (gridSize - 1.0f) * spawnDistance * 0.5f + originOffset;
    lastCheckpoint_ = position;
    if (!CheckErrors()) errorless_ = false;
    if (errorless_) Initialise();
}

// Goes through the whole list before answering, so each missing template and an excessive total
// are logged in one run. An empty list passes.
bool Universe::CheckErrors() {
    bool ok = true;
    float total = 0.0f;
    for (const ObjectType& type : objectTypes) {
        if (type.transform.empty()) {
            log::Error("Be sure to assign your object types.");
            ok = false;
        }
        total += type.chance;
    }
    if (total > 1.0f) {
        log::Error("Sum of the spawn chances should be <= 1 to work properly");
        ok = false;
    }
    return ok;
}

void Universe::Initialise() {
    Transform* parent = transform().parent();
    GameObject* holder = parent ? world().CreateGameObject("universeParent", parent)
                                : world().CreateGameObject("universeParent", *gameObject().scene());
    universeParent_ = Ref<GameObject>(holder);

    // Truncation, as the field's integer grid takes the whole part of each size.
    cells_ = glm::ivec3(static_cast<int>(gridSize.x), static_cast<int>(gridSize.y),
                        static_cast<int>(gridSize.z));
    // A negative size would become a huge count in the casts to size_t below; clamped to 0 it
    // gives an empty grid.
    cells_ = glm::max(cells_, glm::ivec3(0));
    // Sized even when generateInitially is off, because Shift() then fills the grid slab by slab
    // as the field scrolls.
    grid_.assign(static_cast<std::size_t>(cells_.x) * static_cast<std::size_t>(cells_.y) *
                     static_cast<std::size_t>(cells_.z),
                 Ref<GameObject>());
    if (!generateInitially) return;
    for (int x = 0; x < cells_.x; ++x) {
        for (int y = 0; y < cells_.y; ++y) {
            for (int z = 0; z < cells_.z; ++z) BuildCell(x, y, z);
        }
    }
}

// z varies fastest. In a 6 x 6 x 6 grid, cell (1, 2, 3) is at (1 * 6 + 2) * 6 + 3 = 51. Indices
// must be in range, as nothing is checked here.
std::size_t Universe::CellIndex(int x, int y, int z) const {
    return (static_cast<std::size_t>(x) * static_cast<std::size_t>(cells_.y) +
            static_cast<std::size_t>(y)) *
               static_cast<std::size_t>(cells_.z) +
           static_cast<std::size_t>(z);
}

GameObject* Universe::ObjectAt(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= cells_.x || y >= cells_.y || z >= cells_.z) return nullptr;
    return grid_[CellIndex(x, y, z)].Get();
}

bool Universe::InsideBounds(const glm::vec3& p) const {
    if (useMinX && p.x < minX) return false;
    if (useMaxX && p.x > maxX) return false;
    if (useMinY && p.y < minY) return false;
    if (useMaxY && p.y > maxY) return false;
    if (useMinZ && p.z < minZ) return false;
    if (useMaxZ && p.z > maxZ) return false;
    return true;
}

void Universe::BuildCell(int x, int y, int z) {
    Ref<GameObject>& cell = grid_[CellIndex(x, y, z)];
    // Cleared first because the returns below must leave the cell empty. After a shift it still
    // refers to a decoration that now belongs to the neighbouring cell.
    cell.Reset();
    Random& random = world().random();
    const float r = random.Value();
    const ObjectType* chosen = nullptr;
    float total = 0.0f;
    for (const ObjectType& type : objectTypes) {
        total += type.chance;
        // With chances 0.2 and 0.3, a draw of 0.35 passes over the first kind (0.2) and takes the
        // second (0.5); a draw of 0.5 or more takes none. The strict comparison means a kind with
        // chance 0 is not picked.
        if (total > r) {
            chosen = &type;
            break;
        }
    }
    if (!chosen) return;
    const glm::vec3 jitter(random.Range(-maxOffset.x, maxOffset.x),
                           random.Range(-maxOffset.y, maxOffset.y),
                           random.Range(-maxOffset.z, maxOffset.z));
    // Uses the unscrolled origin: when Shift() calls this, the older decorations have moved a
    // whole cell and line up with it again.
    const glm::vec3 position = origin_ + ((gridPos + glm::vec3(x, y, z)) * spawnDistance + jitter);
    if (!InsideBounds(position)) return;
    GameObject* holder = universeParent_.Get();
    if (!holder) return;  // the holder was destroyed under the field: nothing to build into
    GameObject* made = world().Get<AssetDatabase>().Instantiate(
        chosen->transform, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &holder->transform());
    cell = Ref<GameObject>(made);
}

void Universe::Shift(int axis, bool forward) {
    const int n = cells_[axis];
    if (n <= 0 || grid_.empty()) return;
    // Walks every cell of the slabs in index order along `axis`; the other two axes
    // are the slab's own.
    const int a1 = (axis + 1) % 3;
    const int a2 = (axis + 2) % 3;
    // Maps a position along the shifted axis and two slab coordinates to a cell, so the same loops
    // serve x, y and z.
    auto at = [&](int along, int i, int j) -> Ref<GameObject>& {
        glm::ivec3 c(0);
        c[axis] = along;
        c[a1] = i;
        c[a2] = j;
        return grid_[CellIndex(c.x, c.y, c.z)];
    };
    const int dying = forward ? 0 : n - 1;
    const int fresh = forward ? n - 1 : 0;
    for (int i = 0; i < cells_[a1]; ++i) {
        for (int j = 0; j < cells_[a2]; ++j) {
            // Must come before the copies, which overwrite the last reference the grid has to this
            // decoration.
            world().Destroy(at(dying, i, j).Get());
            if (forward) {
                // Copies run from the dying end to the fresh end, so each reference is read before
                // it is replaced. With 4 cells, 0 takes 1, 1 takes 2, 2 takes 3, and 3 is rebuilt.
                for (int k = 0; k + 1 < n; ++k) at(k, i, j) = at(k + 1, i, j);
            } else {
                for (int k = n - 1; k > 0; --k) at(k, i, j) = at(k - 1, i, j);
            }
            glm::ivec3 c(0);
            c[axis] = fresh;
            c[a1] = i;
            c[a2] = j;
            BuildCell(c.x, c.y, c.z);
        }
    }
}

void Universe::Update() {
    if (!errorless_) return;
    const glm::vec3 step = speed * world().time().deltaTime();
    // Moves exactly as the decorations do, so its distance from the object tells how far the field
    // has scrolled since the last shift.
    lastCheckpoint_ -= step;
    // A still field (most backdrops' scenery) has nothing to move.
    if (step != glm::vec3(0.0f)) {
        for (const Ref<GameObject>& cell : grid_) {
            if (GameObject* go = cell.Get())
                go->transform().SetPosition(go->transform().position() - step);
        }
    }
    const glm::vec3 position = transform().position();
    const bool endless[3] = {endlessAlongX, endlessAlongY, endlessAlongZ};
    for (int axis : {0, 2, 1}) {
        if (!endless[axis]) continue;
        if (position[axis] >= lastCheckpoint_[axis] + spawnDistance[axis]) {
            // Steps by one spacing instead of snapping to the position, so any overshoot counts
            // towards the next shift. Each axis shifts at most once per frame.
            lastCheckpoint_[axis] += spawnDistance[axis];
            Shift(axis, true);
        } else if (position[axis] <= lastCheckpoint_[axis] - spawnDistance[axis]) {
            lastCheckpoint_[axis] -= spawnDistance[axis];
            Shift(axis, false);
        }
    }
}

ObjectType* Universe::GetObjectType(std::string_view name) {
    for (ObjectType& type : objectTypes) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

}  // namespace duel
