#pragma once
// Universe: an endless decoration field. A box of grid cells around the component's
// object is filled with randomly chosen decoration; the field scrolls at `speed`
// (world units per second of game time) and, as it passes a cell's width along an
// endless axis, the slab of cells that left at the trailing face is destroyed and a
// new one is built at the leading face.
//
// First frame: speed := (0, 0, speedAlongZ); origin (the world position of cell
// (0,0,0)) := position - (gridSize - 1) * spawnDistance / 2 + originOffset;
// lastCheckpoint := position; then the set-up is checked (every kind needs a
// template, the chances may add up to 1 at most; a fault is logged and leaves the
// field inert) and, when valid, the object "universeParent" is made beside this
// object (same parent, same scene) to hold every decoration, and with
// generateInitially every cell is built.
//
// A cell (x, y, z) holds the first kind whose running total of chances exceeds a
// uniform draw r in [0, 1] (none when r reaches the total), placed at
// origin + (gridPos + (x, y, z)) * spawnDistance + jitter, the jitter uniform in
// [-maxOffset, +maxOffset] per axis; a position outside an enabled bound
// (useMinX/minX ... useMaxZ/maxZ) leaves the cell empty.
//
// Templates here are template files, not scene objects, so there is no template in
// the scene to move out of sight as the field's set-up would otherwise do.
//
// Every frame the checkpoint and every decoration move by -speed * deltaTime; per
// endless axis (x, then z, then y) the field shifts forward when the object's
// position is at or past lastCheckpoint + spawnDistance, backward when at or below
// lastCheckpoint - spawnDistance, the checkpoint following by one cell.
//
// The decorations belong to their scene (under universeParent); the grid holds
// Refs, so a decoration destroyed by anything else just leaves its cell empty.

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

#include "game/universe/ObjectType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace duel {

class Universe : public Component {
  public:
    std::vector<ObjectType> objectTypes;
    glm::vec3 spawnDistance{5.0f, 5.0f, 5.0f};
    glm::vec3 gridSize{6.0f, 6.0f, 6.0f};
    glm::vec3 originOffset{0.0f};
    bool generateInitially = true;
    glm::vec3 maxOffset{0.0f};
    bool useMinX = false;
    float minX = 0.0f;
    bool useMaxX = false;
    float maxX = 0.0f;
    bool useMinY = false;
    float minY = 0.0f;
    bool useMaxY = false;
    float maxY = 0.0f;
    bool useMinZ = false;
    float minZ = 0.0f;
    bool useMaxZ = false;
    float maxZ = 0.0f;
    bool endlessAlongX = true;
    bool endlessAlongY = true;
    bool endlessAlongZ = true;
    float speedAlongZ = 50.0f;
    glm::vec3 speed{0.0f};
    bool showHandles = true;  // the editor's display only
    glm::vec3 gridPos{0.0f};

    void Start() override;
    void Update() override;

    void SetSpeed(const glm::vec3& newSpeed) { speed = newSpeed; }
    // The first kind with that name, or null. Valid while objectTypes is not resized.
    ObjectType* GetObjectType(std::string_view name);

    // Run-time state, read-only.
    bool errorless() const { return errorless_; }
    const glm::vec3& origin() const { return origin_; }
    const glm::vec3& lastCheckpoint() const { return lastCheckpoint_; }
    GameObject* universeParent() const { return universeParent_.Get(); }
    // Cells per axis (the integer parts of gridSize; 0 until initialised).
    glm::ivec3 gridCells() const { return cells_; }
    // The decoration of a cell, or null (empty, out of range, or gone).
    GameObject* ObjectAt(int x, int y, int z) const;

  private:
    bool CheckErrors();
    void Initialise();
    void BuildCell(int x, int y, int z);
    void Shift(int axis, bool forward);
    std::size_t CellIndex(int x, int y, int z) const;
    bool InsideBounds(const glm::vec3& p) const;

    std::vector<Ref<GameObject>> grid_;
    glm::ivec3 cells_{0};
    glm::vec3 origin_{0.0f};
    glm::vec3 lastCheckpoint_{0.0f};
    Ref<GameObject> universeParent_;
    bool errorless_ = true;
};

}  // namespace duel
