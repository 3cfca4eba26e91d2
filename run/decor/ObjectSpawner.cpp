/*
 * Places numberOfObject copies of one template in a grid, a ring or a scatter; each layout works
 * out one position per copy and hands it to Copy. The layouts return early without a template, and
 * SpawnSize sets their extent. Nothing is removed here, so a second call adds its copies to the
 * earlier ones.
 */
#include "run/decor/ObjectSpawner.h"

#include <cmath>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(ObjectSpawner);

namespace {
constexpr float kGridDepth = 14;
constexpr float kScatterHeight = 1;
constexpr float kRepeatStep = 3;
constexpr int kRepeatAbove = 80;
}  // namespace

rs::GameObject* ObjectSpawner::Copy(const glm::vec3& position) {
    rs::GameObject* copy = rs::Instantiate(ObjectPrefab.get(), transform());
    if (copy != nullptr) {
        copy->transform()->SetPosition(position);
    }
    return copy;
}

void ObjectSpawner::spawnQuare() {
    if (!ObjectPrefab || numberOfObject < 2) {
        rs::DevLog().warn("ObjectSpawner: a grid needs a template and at least two copies");
        return;
    }
    const int columns = rs::Math::CeilToInt(std::sqrt(static_cast<float>(numberOfObject)));
    // One copy is refused above because sqrt(0) would make this a division by zero. With 5 copies
    // and SpawnSize 10 there are 3 columns 5 apart, at x -5, 0 and 5, in rows at z 9 and 14.
    const float spacing = SpawnSize / std::sqrt(static_cast<float>(numberOfObject - 1));
    for (int i = 0; i < numberOfObject; ++i) {
        const float x = spacing * static_cast<float>(i % columns) - SpawnSize / 2;
        const float z = spacing * static_cast<float>(i / columns) - SpawnSize / 2 + kGridDepth;
        Copy({x, 0.0f, z});
    }
}

void ObjectSpawner::SpawnSpheres() {
    if (!ObjectPrefab || numberOfObject < 1) {
        return;
    }
    for (int i = 0; i < numberOfObject; ++i) {
        const float angle = 2 * rs::Math::kPi * static_cast<float>(i) / static_cast<float>(numberOfObject);
        Copy({std::sin(angle) * SpawnSize, 0.0f, std::cos(angle) * SpawnSize});
    }
}

void ObjectSpawner::SpawnRandom() {
    if (!ObjectPrefab) {
        return;
    }
    glm::vec3 previous{0.0f};
    for (int placed = 0; placed < numberOfObject; ++placed) {
        glm::vec3 position{0.0f};
        // The first three copies are scattered; a later one has a 19 in 100 chance (draws 81 to
        // 99) of standing 3 units along x from the one before, even outside the square.
        if (placed > 2 && rs::Random::Range(0, 100) > kRepeatAbove) {
            position = previous + glm::vec3(kRepeatStep, 0, 0);
        } else {
            position = {rs::Random::Range(-SpawnSize, SpawnSize), kScatterHeight,
                        rs::Random::Range(-SpawnSize, SpawnSize)};
        }
        Copy(position);
        previous = position;
    }
}
