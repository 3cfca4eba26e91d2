#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/MyEventManager.h"
#include "run/waves/SpawnControler.h"
#include "support/ScriptedRunDriver.h"

namespace test_support {

// One line a frame of a scripted run: the cards taken, the kills, and where the tank and each
// enemy stand, so two plays that should match are compared frame by frame.
class RunTrace {
public:
    RunTrace() {
        MyEventManager::EnemyKillEvt.Add(this, [this](Corvex::Unit*) { ++kills_; });
    }
    ~RunTrace() { MyEventManager::EnemyKillEvt.Remove(this); }
    RunTrace(const RunTrace&) = delete;
    RunTrace& operator=(const RunTrace&) = delete;

    void Note(const ScriptedRunDriver& driver) {
        std::string line = std::to_string(lines.size()) + " picks " + std::to_string(driver.cardsTaken) +
                           (driver.log.empty() ? "" : " (" + driver.log.back() + ")") + " kills " +
                           std::to_string(kills_);
        if (const Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer()) {
            line += " tank " + Where(player->transform()->position());
        }
        if (const SpawnControler* director = SpawnControler::_instance.get()) {
            for (const auto& enemy : director->ListActiveEnemy) {
                if (enemy) {
                    line += " enemy " + Where(enemy->transform()->position());
                }
            }
        }
        lines.push_back(std::move(line));
    }
    int kills() const { return kills_; }

    std::vector<std::string> lines;

private:
    static std::string Where(const glm::vec3& at) {
        char text[64];
        std::snprintf(text, sizeof text, "%.5f,%.5f", at.x, at.z);
        return text;
    }

    int kills_ = 0;
};

// The first frame at which two traces part, or -1 when they match.
inline int FirstParting(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    for (size_t frame = 0; frame < first.size() && frame < second.size(); ++frame) {
        if (first[frame] != second[frame]) {
            return static_cast<int>(frame);
        }
    }
    return first.size() == second.size() ? -1 : static_cast<int>(std::min(first.size(), second.size()));
}

}  // namespace test_support
