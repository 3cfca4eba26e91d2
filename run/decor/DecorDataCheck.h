#pragma once

#include <string>

#include "core/services/DataCheckReport.h"

class DecorObjectSpawn;

// The rules of the arena decor: the stored decor holds an entry for every chapter whose props are
// templates scattered a sane number of times; the decor part of the run scene offers at least 24
// floors (the duel, room and boss floors among them), grass and props, and boxes that are units.
class DecorDataCheck {
public:
    static constexpr int kChapters = 20;
    static constexpr int kFloors = 24;
    static constexpr const char* kDecorPart = "Scenes/MainGame/Decor";

    static void Check(DataCheckReport& report);

private:
    static void CheckStoredDecor(DataCheckReport& report);
    static void CheckScenePart(DataCheckReport& report);
    static void CheckTemplates(const DecorObjectSpawn& decor, const std::string& file,
                               DataCheckReport& report);
};
