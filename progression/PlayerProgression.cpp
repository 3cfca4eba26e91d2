/*
 * Raises a tank's level as experience comes in and applies what each level brings. SetPlayer
 * stores the tank and prepares the curve, and one frame after Start the saved values are loaded,
 * the level is reset, or both. GainExp compares the total with the curve and calls _LevelUp, which
 * calls GainExp(0) again, so one large gain climbs several levels by recursion. The threshold at
 * index level is the total that the next level needs.
 */
#include "progression/PlayerProgression.h"

#include <algorithm>

#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/PlayerPerk.h"
#include "platform/data/Preferences.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "progression/ProgressionStats_DB.h"
#include "run/request/InGameControler.h"

namespace Corvex_Progression {

RS_REGISTER_COMPONENT(PlayerProgression);

// KeyOf(2, "_lvl") gives "p2_lvl". Save, Load and DeleteSave all build their keys here, so a new
// format would lose touch with values already stored.
std::string PlayerProgression::KeyOf(int playerID, const char* suffix) {
    return std::string("p").append(std::to_string(playerID)).append(suffix);
}

void PlayerProgression::SetPlayer(Corvex::UnitPlayer* owner) {
    player = owner;
    Init();
}

void PlayerProgression::Init() {
    if (!enableLeveling) {
        return;
    }
    // The database curve replaces the one the component carries; only the component's own curve
    // goes through VerifyExpList.
    if (loadStatsFromDB) {
        stats = Corvex::ProgressionStats_DB::CopyStats();
    } else {
        stats.VerifyExpList();
    }
}

void PlayerProgression::Start() {
    StartRoutine(FirstFrame());
}

rs::Routine PlayerProgression::FirstFrame() {
    co_await rs::NextFrame();
    // SetPlayer must have run by now, or the load is skipped.
    if (player && player->loadProgress) {
        Load();
    }
    if (resetOnStart) {
        _Reset();
    }
}

void PlayerProgression::_Reset() {
    level = 0;
    exp = 0;
    // With a first threshold of 0, a gain of 0 is enough to lift the tank to level 1, with that
    // level's perks and run controller steps.
    GainExp(0);
}

// exp is a running total that a level-up does not reduce. With thresholds 0, 100, 250 and a cap of
// 3, a gain of 300 at level 1 passes 100, then 250, reaches level 3 and is cut back to 250. An
// empty curve ignores gains.
void PlayerProgression::GainExp(int gain) {
    const int count = static_cast<int>(stats.expThresholdList.size());
    if (!enableLeveling || level >= count) {
        return;
    }
    exp += gain;
    if (exp >= stats.expThresholdList[static_cast<size_t>(level)] && level < stats.levelCap) {
        _LevelUp();
    }
    if (level == stats.levelCap && !stats.expThresholdList.empty()) {
        exp = stats.expThresholdList.back();
    }
    // Nested calls that get this far save too; the outermost call writes last, with the final
    // values.
    if (player && player->SaveUponChange()) {
        Save();
    }
}

void PlayerProgression::_LevelUp() {
    // Granted before the level rises, so GetLevel() still gives the old level during the purchase.
    GrantFreePerks(level + 1);
    level += 1;
    ApplyRunControllerSteps();
    GainExp(0);
}

void PlayerProgression::GrantFreePerks(int newLevel) {
    Corvex::PlayerPerk* perk = player ? player->GetPlayerPerk() : nullptr;
    if (!perk) {
        return;
    }
    // The first entry for the level wins; a second one with the same level is not read.
    const auto unlock =
        std::find_if(stats.perkUnlockingAtLevelList.begin(), stats.perkUnlockingAtLevelList.end(),
                     [newLevel](const Corvex::PerkUnlockingAtLevel& u) { return u.level == newLevel; });
    if (unlock == stats.perkUnlockingAtLevelList.end()) {
        return;
    }
    for (const int id : unlock->perkIDList) {
        perk->PurchasePerk(id, false);  // a refusal leaves the level-up as it is
    }
}

void PlayerProgression::ApplyRunControllerSteps() {
    InGameControler* run = InGameControler::Instance.get();
    if (!run) {
        return;
    }
    // Counted even without a tank, unlike the steps below.
    run->LevelAvariable += 1;
    if (!player) {
        return;
    }
    const float hpByLevel = run->Item_HPBYLV;
    player->hitPointBase += hpByLevel;
    player->hitPoint += hpByLevel;
    player->level = level;
    if (run->Item_ADDCOINBYLEVEL > 0) {
        run->TotalCoin += run->Item_ADDCOINBYLEVEL;
        run->InitGameHUD();
    }
    if (hpByLevel > 0) {
        // The base rises a second time: a level is worth twice the item's hit points.
        player->hitPointBase += hpByLevel;
        player->GainHitPoint(hpByLevel);
    }
}

int PlayerProgression::ThresholdAt(int index) const {
    const std::vector<int>& list = stats.expThresholdList;
    if (list.empty()) {
        return 0;
    }
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

int PlayerProgression::GetPrevLvllUpExp() const {
    if (level >= static_cast<int>(stats.expThresholdList.size())) {
        return ThresholdAt(level);  // at the top the level is complete
    }
    return ThresholdAt(std::max(0, level - 1));
}

int PlayerProgression::GetCurrentLvllUpExp() const {
    return ThresholdAt(level);
}

// With thresholds 0, 100, 250, level 2 and 175 experience this gives (175 - 100) / (250 - 100) =
// 0.5. At level 0 both ends are the first entry, and the equality test avoids a division by zero.
float PlayerProgression::GetCurrentLevelProgress() const {
    if (level >= static_cast<int>(stats.expThresholdList.size())) {
        return 1;
    }
    const int prev = GetPrevLvllUpExp();
    const int next = GetCurrentLvllUpExp();
    if (next == prev) {
        return 0;
    }
    return static_cast<float>(exp - prev) / static_cast<float>(next - prev);
}

void PlayerProgression::Save() {
    if (!player) {
        return;
    }
    rs::DevLog().info("save _Player_Progress");
    rs::Preferences& prefs = rs::Preferences::Default();
    prefs.SetInt(KeyOf(player->playerID, "_progress"), 1);
    prefs.SetInt(KeyOf(player->playerID, "_lvl"), level);
    prefs.SetInt(KeyOf(player->playerID, "_exp"), exp);
}

void PlayerProgression::Load() {
    if (!player) {
        return;
    }
    const rs::Preferences& prefs = rs::Preferences::Default();
    if (!prefs.HasKey(KeyOf(player->playerID, "_progress"))) {
        return;
    }
    // A stored level outside the curve would index past the thresholds.
    level = std::clamp(prefs.GetInt(KeyOf(player->playerID, "_lvl"), 1), 0, stats.levelCap);
    // Assigned directly and not through _LevelUp, so loading itself grants no perks, picks or
    // coins.
    exp = prefs.GetInt(KeyOf(player->playerID, "_exp"), 0);
}

void PlayerProgression::DeleteSave(int playerID) {
    rs::Preferences& prefs = rs::Preferences::Default();
    prefs.DeleteKey(KeyOf(playerID, "_progress"));
    prefs.DeleteKey(KeyOf(playerID, "_lvl"));
    prefs.DeleteKey(KeyOf(playerID, "_exp"));
}

}  // namespace Corvex_Progression
