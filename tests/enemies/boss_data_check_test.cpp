/*
 * Runs the data check against a copy of the shipped data set, with at most one file broken per
 * test. Each refusal test edits a JSON document through Edit, expects Run to return 1 and looks
 * for the rule's wording in the captured error text; the untouched copy has to return 0.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"
#include "support/DataCopyFixture.h"

namespace enemies_test {
namespace {

using nlohmann::json;

// The shipped data set copied, so a test can break one boss or hazard template in it.
class BossDataCheckTest : public test_support::DataCopyTest {
protected:
    // Returns a reference into the document, so assigning through it changes the file being
    // edited. The first component of the type wins, and a missing one throws, so a renamed type
    // cannot turn an edit into a silent no-op.
    static json& Component(json& document, const std::string& type) {
        for (json& component : document["template"]["components"]) {
            if (component["type"] == type) {
                return component;
            }
        }
        throw std::runtime_error("no " + type);
    }
    bool Reported(const std::string& piece) const { return err.str().find(piece) != std::string::npos; }
};

TEST_F(BossDataCheckTest, ShippedBossesBehavioursAndHazardsPass) {
    EXPECT_EQ(Run(), 0) << err.str();
}

TEST_F(BossDataCheckTest, RushShorterThanItsWindUpIsRefused) {
    // 0.8 s is below the 1 s wind-up, so no time would be left to charge.
    Edit("Prefab_Corvex/Bosses/ChargerBoss.json",
         [](json& boss) { Component(boss, "BossAiMoveFoward")["fields"]["RushTime"] = 0.8; });
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(Reported("RushTime")) << err.str();
    EXPECT_TRUE(Reported("a rush stage lasts at least its 1 s wind-up")) << err.str();
}

TEST_F(BossDataCheckTest, SelfMovingBossThatAlsoChasesIsRefused) {
    Edit("Prefab_Corvex/Bosses/CirclerBoss.json",
         [](json& boss) { Component(boss, "UnitAI")["fields"]["moveSpeed"] = 3; });
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(Reported("a boss that moves itself has no chase of its own")) << err.str();
}

TEST_F(BossDataCheckTest, MarkerWithoutAWayBackToThePoolIsRefused) {
    Edit("Prefab_Corvex/Hazards/DropMarker.json", [](json& marker) {
        json& components = marker["template"]["components"];
        // Relies on UnspawnObject being the last component in the file; adding another after it
        // would make this remove the wrong one.
        components.erase(components.end() - 1);  // its UnspawnObject
    });
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(Reported("DropMarker")) << err.str();
    EXPECT_TRUE(Reported("returns itself to the pool")) << err.str();
}

TEST_F(BossDataCheckTest, BossListEntryThatIsNoUnitIsRefused) {
    Edit("Prefab_Corvex/Bosses/BossList.json", [](json& list) {
        // The asset named here is a hazard effect, so the entry has the right shape but leads to
        // no unit.
        list["templates"].push_back({{"asset", "Prefab_Corvex/Hazards/CastFx"}});
    });
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(Reported("carries no UnitAI")) << err.str();
}

TEST_F(BossDataCheckTest, BossTheWaveTablesFightOffTheListIsRefused) {
    Edit("Prefab_Corvex/Bosses/BossList.json", [](json& list) {
        json& templates = list["templates"];
        for (auto entry = templates.begin(); entry != templates.end(); ++entry) {
            if ((*entry)["asset"] == "Prefab_Corvex/Bosses/Citadel") {
                templates.erase(entry);
                // Erasing invalidates the iterator, so the loop must not go on.
                return;
            }
        }
    });
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(Reported("every boss the wave tables fight is a listed boss template")) << err.str();
    EXPECT_TRUE(Reported("Prefab_Corvex/Bosses/Citadel")) << err.str();
    // Juggernaut is still listed, so the message has to name the missing boss and leave this one
    // out.
    EXPECT_FALSE(Reported("Prefab_Corvex/Bosses/Juggernaut")) << err.str();
}

}  // namespace
}  // namespace enemies_test
