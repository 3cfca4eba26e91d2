/*
 * Answers questions about the menu for code that knows only the MenuServices interface. While the
 * object lives it sits in the MenuServices hook slot, and it forwards each request to whichever
 * menu component exists at that moment. Where the component is absent, the request does nothing or
 * returns null, and a chapter name falls back to the base class.
 */
#include "menu/shell/MenuServiceHub.h"

#include "core/framework/hooks/HookSlot.h"
#include "menu/chapters/ChapterTable.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/MenuInfoManager.h"
#include "menu/topbar/MySpriteHub.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/SpriteAtlas.h"

RS_REGISTER_COMPONENT(MenuServiceHub);

namespace {

// Chapters count from 1 while the table counts from 0, so chapter 3 reads entry 2. A missing
// table, chapter 0 or a number past the end gives null, and both callers have to handle that.
const ChapterInfo* AuthoredChapter(int chapter) {
    const ChapterTable* table = ChapterTable::Load();
    if (table == nullptr || chapter < 1 || static_cast<size_t>(chapter) > table->ListChapterInfoData.size()) {
        return nullptr;
    }
    return &table->ListChapterInfoData[static_cast<size_t>(chapter - 1)];
}

}  // namespace

void MenuServiceHub::Awake() {
    Corvex::HookSlot<MenuServices>::Install(this);
}

void MenuServiceHub::OnDestroy() {
    Corvex::HookSlot<MenuServices>::Uninstall(this);
}

const rs::Sprite* MenuServiceHub::GetResSpriteByEnum(EtagResource resource) const {
    const MySpriteHub* hub = MySpriteHub::_instant.get();
    return hub ? hub->GetResSpriteByEnum(resource) : nullptr;
}

void MenuServiceHub::ShowGemFx() {
    if (CollectGemFx* effects = CollectGemFx::_instant.get()) {
        effects->ShowGemFx();
    }
}

void MenuServiceHub::ShowKeyVipFx() {
    if (CollectGemFx* effects = CollectGemFx::_instant.get()) {
        effects->ShowKeyVipFx();
    }
}

void MenuServiceHub::IntitInfo() {
    if (MenuInfoManager* bar = MenuInfoManager::_instance.get()) {
        bar->IntitInfo();
    }
}

std::string MenuServiceHub::ChapterName(int chapter) const {
    const ChapterInfo* authored = AuthoredChapter(chapter);
    return authored ? authored->ChapterName : MenuServices::ChapterName(chapter);
}

const rs::Sprite* MenuServiceHub::ChapterSprite(int chapter) const {
    const ChapterInfo* authored = AuthoredChapter(chapter);
    // LevelSpriteID indexes ChapterPictures, not the atlas, so it is checked against that list at
    // both ends before the cast to an unsigned index.
    if (authored == nullptr || authored->LevelSpriteID < 0 ||
        static_cast<size_t>(authored->LevelSpriteID) >= ChapterPictures.size()) {
        return nullptr;
    }
    return rs::SpriteAtlas::Find(ChapterPictures[static_cast<size_t>(authored->LevelSpriteID)]);
}
