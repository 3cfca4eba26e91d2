/*
 * Checks the merge screen's template as data and reports each problem it finds, so that one run
 * can list several. The check registers itself during static initialisation, under the template's
 * file name. It loads the template, then looks at the single references, the slot lists and the
 * tile's frames in turn. Only a template that does not load, or has no screen component on its
 * root, ends the check early.
 */
#include "items/merge/MergeScreenCheck.h"

#include <string>

#include "core/services/DataCheck.h"
#include "items/merge/MergeItemManager.h"
#include "platform/data/Assets.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

// The name can be built this early because kScreen is a compile-time constant and does not depend
// on the initialisation order of other files.
const DataCheck::Registration kScreenCheck(std::string(MergeScreenCheck::kScreen) + ".json",
                                           &MergeScreenCheck::CheckScreen);

// Walks up the parents and counts the node as below itself, so a template that is the container's
// own node is caught too. A null node gives false.
bool Below(const rs::Transform* node, const rs::Transform* ancestor) {
    for (; node != nullptr; node = node->parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

// Reports and returns normally, so a missing part does not hide the ones after it.
void CheckReference(bool present, const char* member, const std::string& file, DataCheckReport& report) {
    if (!present) {
        report.Fail(file, member, "the screen's parts are in place", "refers to nothing");
    }
}

void CheckParts(const MergeItemManager& screen, const std::string& file, DataCheckReport& report) {
    CheckReference(static_cast<bool>(screen.SingerItemPrefab), "SingerItemPrefab", file, report);
    CheckReference(static_cast<bool>(screen.ItemContainer), "ItemContainer", file, report);
    CheckReference(static_cast<bool>(screen.MergeAllContentObj), "MergeAllContentObj", file, report);
    CheckReference(static_cast<bool>(screen.GroupMergeItem), "GroupMergeItem", file, report);
    CheckReference(static_cast<bool>(screen.GroupCloneItem), "GroupCloneItem", file, report);
    CheckReference(static_cast<bool>(screen.BtnMerge), "BtnMerge", file, report);
    CheckReference(static_cast<bool>(screen.BtnCollect), "BtnCollect", file, report);
    CheckReference(static_cast<bool>(screen.BtnCollectAll), "BtnCollectAll", file, report);
    CheckReference(static_cast<bool>(screen.MergeAllBtnObject), "MergeAllBtnObject", file, report);
    CheckReference(static_cast<bool>(screen.TxtMessage), "TxtMessage", file, report);
    const rs::Transform* tile = screen.SingerItemPrefab ? screen.SingerItemPrefab->transform() : nullptr;
    // A tile template placed inside a container would be destroyed with the old tiles at the first
    // rebuild, leaving nothing to make new ones from. Each pair holds its name as a plain pointer,
    // which lets two names of different length share one list. An unset template or container is
    // skipped here, as the reference checks above have already reported it.
    for (const auto& [holder, member] : {std::pair{screen.ItemContainer.get(), "ItemContainer"},
                                         std::pair{screen.MergeAllContentObj.get(), "MergeAllContentObj"}}) {
        if (tile != nullptr && holder != nullptr && Below(tile, holder->transform())) {
            report.Fail(file, "SingerItemPrefab", "the tile template outlives a rebuild",
                        std::string("sits under ") + member + ", whose tiles every rebuild destroys");
        }
    }
}

void CheckSlots(const MergeItemManager& screen, const std::string& file, DataCheckReport& report) {
    constexpr const char* kRule = "the screen has a slot for the base, the result and every material";
    if (static_cast<int>(screen.ListMergeItem.size()) < MergeScreenCheck::kMinSlots) {
        report.Fail(file, "ListMergeItem", kRule,
                    "holds " + std::to_string(screen.ListMergeItem.size()) + " slots, fewer than " +
                        std::to_string(MergeScreenCheck::kMinSlots));
    }
    // Runs even when the list is too short, and also covers slots past the minimum: with four
    // slots, one failure is for the count and each empty slot among the four adds its own.
    for (size_t i = 0; i < screen.ListMergeItem.size(); ++i) {
        // The built name is a temporary that lives until the call ends, which is long enough
        // because the pointer is used only during the call.
        CheckReference(static_cast<bool>(screen.ListMergeItem[i]),
                       ("ListMergeItem[" + std::to_string(i) + "]").c_str(), file, report);
    }
    if (static_cast<int>(screen.blankFrame.size()) < MergeScreenCheck::kMinBlankFrames) {
        report.Fail(file, "blankFrame", kRule,
                    "holds " + std::to_string(screen.blankFrame.size()) + " frames, fewer than " +
                        std::to_string(MergeScreenCheck::kMinBlankFrames));
    }
}

// The count must match exactly, since a tile picks its frame by using the rarity as the index:
// five frames would leave rarity 5 showing the first one. The names are looked up whatever the
// count is.
void CheckFrames(const SingerItem& tile, const std::string& file, DataCheckReport& report) {
    if (static_cast<int>(tile.Spriteframe.size()) != MergeScreenCheck::kRarityFrames) {
        report.Fail(file, "SingerItemPrefab.Spriteframe", "the tile has a frame per rarity",
                    "holds " + std::to_string(tile.Spriteframe.size()) + " frames, not " +
                        std::to_string(MergeScreenCheck::kRarityFrames));
    }
    for (size_t i = 0; i < tile.Spriteframe.size(); ++i) {
        if (rs::SpriteAtlas::Find(tile.Spriteframe[i]) == nullptr) {
            report.Fail(file, "SingerItemPrefab.Spriteframe[" + std::to_string(i) + "]",
                        "every frame is in the atlas",
                        "names \"" + tile.Spriteframe[i] + "\", which the atlas lacks");
        }
    }
}

}  // namespace

void MergeScreenCheck::CheckScreen(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(kScreen);
    const rs::GameObject* root = rs::Assets::LoadTemplate(kScreen);
    const MergeItemManager* screen = root ? root->GetComponent<MergeItemManager>() : nullptr;
    if (screen == nullptr) {
        // The root tells the two failures apart: null means the template did not load, otherwise
        // the component is missing from it.
        report.Fail(file, "", "the merge screen loads",
                    root ? "has no MergeItemManager on its root" : "cannot be loaded as a template");
        return;
    }
    CheckParts(*screen, file, report);
    CheckSlots(*screen, file, report);
    // A missing tile template is already reported by CheckParts, so here it only has to be kept
    // from being dereferenced.
    if (screen->SingerItemPrefab) {
        CheckFrames(*screen->SingerItemPrefab, file, report);
    }
    report.Count(std::string(kScreen) + ": " + std::to_string(screen->ListMergeItem.size()) + " slots");
}
