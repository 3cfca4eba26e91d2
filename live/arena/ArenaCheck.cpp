/*
 * Checks the arena's menu template as data and writes each finding to a DataCheckReport. Check is
 * handed to DataCheck by a namespace-scope object, loads the template and insists on a single
 * controller. It then runs CheckParts over the controller's references and pictures, and
 * CheckTerms over the texts. Most findings do not end the run, so one pass can list several; the
 * early returns stand where later code needs the part that is absent.
 */
#include "live/arena/ArenaCheck.h"

#include <string>
#include <vector>

#include "core/services/DataCheck.h"
#include "live/arena/PopupArenaManager.h"
#include "menu/shell/MenuTerm.h"
#include "platform/data/Assets.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

// Nothing here reads this object: constructing it is what registers the check, under the
// template's file name.
const DataCheck::Registration kArenaCheck(std::string(ArenaCheck::kTemplate) + ".json", &ArenaCheck::Check);

constexpr const char* kParts = "the arena's parts are in place";

// Reports each absent picture by its place in the list, so a bad third name in ListAvata appears
// as "ListAvata[2]".
void CheckPictures(const std::vector<std::string>& names, const std::string& member, const std::string& file,
                   DataCheckReport& report) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (rs::SpriteAtlas::Find(names[i]) == nullptr) {
            report.Fail(file, member + "[" + std::to_string(i) + "]", "every picture is in the atlas",
                        "names \"" + names[i] + "\", which the atlas lacks");
        }
    }
}

void CheckParts(const PopupArenaManager& arena, const std::string& file, DataCheckReport& report) {
    const bool panels = arena.ShowDuelBtn && arena.ArenaLoading && arena.ArenaPopup && arena.Top50Popup &&
                        arena.ShowLeaderboardBtn && arena.Top3InfoPrefab && arena.warpTankModel &&
                        arena.TankModelWarp;
    const bool list =
        arena.WarpListDuel && arena.ResetListBtn && arena.ResetGemTxt && arena.CooldownResetTimeDuelTxt;
    const bool reward = arena.WarpReward && arena.CollectRewardBtn && arena.DuelNumTxt && arena.TimeNextObj &&
                        arena.TimeDuelAgainTxt;
    const bool board = arena.WarpLeaderBoard && arena.MeUi && arena.PopupLbUser;
    // One absent reference in these groups gives a single failure for all of them. The return
    // matters: PopupLbUser is dereferenced further down, and the board group is what guarantees it
    // is set.
    if (!panels || !list || !reward || !board) {
        report.Fail(
            file, "PopupArenaManager", kParts,
            "needs the entry button, the loading cover, the arena and leaderboard panels, the podium with "
            "its model holder, the duel list with its refresh, the reward block and the info popup");
        return;
    }
    // A template can be named and still lack the row component, so both are tested; either case
    // gives the same failure, and the checks go on.
    if (!arena.ListDuelPrefab || arena.ListDuelPrefab->GetComponent<DuelItem>() == nullptr) {
        report.Fail(file, "ListDuelPrefab", kParts, "names no template with a duel row");
    }
    if (!arena.TopPowItemPrefab || arena.TopPowItemPrefab->GetComponent<LeaderboardItem>() == nullptr) {
        report.Fail(file, "TopPowItemPrefab", kParts, "names no template with a leaderboard row");
    }
    // Null both when no prefab is named and when the prefab has no LBUserItem. The frame pictures
    // can be checked only when the icon exists.
    const LBUserItem* icon = arena.PopupLbUser->LBUserItemPrefab
                                 ? arena.PopupLbUser->LBUserItemPrefab->GetComponent<LBUserItem>()
                                 : nullptr;
    if (icon == nullptr) {
        report.Fail(file, "LBUserItemPrefab", kParts, "names no template with an item icon");
    } else {
        CheckPictures(icon->SpriteBgImg, "SpriteBgImg", file, report);
    }
    // The list may be longer than kAvatars but not shorter. The names it does hold are checked
    // against the atlas either way.
    if (arena.ListAvata.size() < ArenaCheck::kAvatars) {
        report.Fail(file, "ListAvata", "every cached avatar has a picture",
                    "names " + std::to_string(arena.ListAvata.size()) + " pictures, fewer than " +
                        std::to_string(ArenaCheck::kAvatars));
    }
    CheckPictures(arena.ListAvata, "ListAvata", file, report);
}

void CheckTerms(const std::string& file, DataCheckReport& report) {
    // Done before the first lookup, so that the answers do not rest on terms loaded earlier.
    rs::Localization::ReloadTerms();
    for (const char* resource :
         {ArenaCheck::kTemplate, "Prefab_Menu/ArenaDuelRow", "Prefab_Menu/ArenaBoardRow"}) {
        const rs::GameObject* root = rs::Assets::LoadTemplate(resource);
        if (root == nullptr) {
            report.Fail(file, resource, kParts, "cannot be loaded");
            // A row template that fails to load is reported, and the remaining ones are still
            // searched.
            continue;
        }
        // An empty English text counts as absent. A term shown by two labels is reported once for
        // each.
        for (const MenuTerm* shown : root->GetComponentsInChildren<MenuTerm>(true)) {
            if (rs::Localization::TextIn(shown->Term, "en").empty()) {
                report.Fail(file, shown->Term, "every term the arena shows has an English text",
                            "is shown by " + std::string(resource) + " but has no English text");
            }
        }
    }
    // These terms are looked up by name, whether or not a MenuTerm in the templates shows them.
    for (const char* needed : {"Arena_needUnlock5", "Txt_NotRes", "Txt_refeshCooldown", "Txt_chapter"}) {
        if (rs::Localization::TextIn(needed, "en").empty()) {
            report.Fail(file, needed, "every term the arena shows has an English text",
                        "has no English text");
        }
    }
}

}  // namespace

void ArenaCheck::Check(DataCheckReport& report) {
    // This path only names the file in the report; the template itself is loaded by its resource
    // name.
    const std::string file = (rs::Paths::dataDir() / (std::string(kTemplate) + ".json")).string();
    const rs::GameObject* root = rs::Assets::LoadTemplate(kTemplate);
    if (root == nullptr) {
        report.Fail(file, "", kParts, "cannot be loaded");
        return;
    }
    const std::vector<PopupArenaManager*> arenas = root->GetComponentsInChildren<PopupArenaManager>(true);
    // None and several are both refused, since the checks below look at arenas[0] alone.
    if (arenas.size() != 1) {
        report.Fail(file, "", kParts, "needs one arena controller");
        return;
    }
    CheckParts(*arenas[0], file, report);
    // Runs even when CheckParts stopped early, because it loads the templates itself and needs
    // nothing from the controller.
    CheckTerms(file, report);
    report.Count("arena: " + std::to_string(arenas[0]->ListTopTankInfo.size()) + " podium places, " +
                 std::to_string(arenas[0]->ListAvata.size()) + " avatars");
}
