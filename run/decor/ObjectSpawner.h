#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A layout tool: lays out numberOfObject created copies of a template as its children, in a grid,
// a ring or a scatter. No step of a run calls it.
class ObjectSpawner : public rs::Component {
    RS_COMPONENT(ObjectSpawner, rs::Component)
public:
    rs::Ref<rs::GameObject> ObjectPrefab;
    int numberOfObject = 100;
    float SpawnSize = 10;
    RS_FIELDS(RS_F(ObjectPrefab), RS_F(numberOfObject), RS_F(SpawnSize))

    // A grid of ceil(sqrt(n)) columns; needs at least two copies.
    void spawnQuare();
    void SpawnSpheres();
    void SpawnRandom();

private:
    rs::GameObject* Copy(const glm::vec3& position);
};
