#pragma once

#include <string>
#include <vector>

#include "core/services/ETaskType.h"
#include "core/services/UserData.h"
#include "items/inventory/MergeScreenHook.h"
#include "items/inventory/SingerItem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

struct MyGameData;

// The merge screen: the player picks a base item and then its materials; on collect the base
// rises one rarity at its level and the materials are consumed. It also merges every free NOMAL
// and GOOD group of three in one tap. The records change only on collect (a manual merge) or at
// the tap (merge-all). It answers the equipment tab's merge badge and button for its lifetime.
class MergeItemManager : public rs::Component, public MergeScreenHook {
    RS_COMPONENT(MergeItemManager, rs::Component)
public:
    enum class MergeState { Idle, BaseChosen, SetComplete, Animating, ResultShown };

    static constexpr const char* kTemplate = "Prefab_Menu/MergeItem";

    static constexpr const char* kMessageInUse = "Item is currently in use !";
    static constexpr const char* kMessageNotCorrect = "Item Not Correct !";
    static constexpr const char* kMessageCorrect = "Item Correct - ";
    static constexpr float kPlaceholderAlpha = 0.1f;
    static constexpr int kResultSlot = 1;
    static constexpr int kFirstMaterialSlot = 2;
    // The merge animation, in seconds from the merge button's tap.
    static constexpr float kBackgroundFade = 1.0f;
    static constexpr float kCloneGroupDrop = -500.0f;
    static constexpr float kCloneGroupSeconds = 2.5f;
    static constexpr float kCopyTravel = 1.0f;
    static constexpr float kBaseRise = 350.0f;
    static constexpr float kMaterialTravel = 280.0f;
    static constexpr float kBaseStart = 0.8f;
    static constexpr float kMaterialStarts[3] = {1.0f, 1.2f, 1.4f};
    static constexpr float kResultAt = 2.2f;  // the second material's copy arrives
    static constexpr float kResultScaleSeconds = 0.6f;
    static constexpr float kCollectAt = 3.2f;
    // Merge-all's result tiles.
    static constexpr float kResultStagger = 0.15f;
    static constexpr float kResultTileScaleSeconds = 0.5f;

    rs::Ref<SingerItem> SingerItemPrefab;
    std::vector<rs::Ref<SingerItem>> ListMergeItem;  // base, result preview, materials
    std::vector<rs::Ref<SingerItem>> ListCloneItem;  // the slots' copies while animating
    std::vector<rs::Ref<rs::GameObject>> blankFrame;
    rs::Ref<rs::ParticleSystem> MergeStartFx;
    rs::Ref<rs::ParticleSystem> MergeEndFx;
    rs::Ref<rs::Button> BtnCollect;
    rs::Ref<rs::Button> BtnCollectAll;
    rs::Ref<rs::GameObject> MergeAllBtnObject;
    rs::Ref<rs::GameObject> WarpListMergeAllItem;
    rs::Ref<rs::RectTransform> MergeAllContentObj;
    rs::Ref<rs::RectTransform> GroupMergeItem;
    rs::Ref<rs::RectTransform> GroupCloneItem;
    rs::Ref<rs::UiImage> BackGroundMerge;
    rs::Ref<rs::RectTransform> ItemContainer;
    rs::Ref<rs::ScrollRect> _scroll;
    rs::Ref<rs::Text> TxtMessage;
    std::vector<rs::Ref<SingerItem>> _listSingerItem;
    bool IsItemSlected = false;
    std::vector<int> SelectItem;  // order ids, base first
    rs::Ref<rs::GameObject> NavBotBtn;
    rs::Ref<rs::Button> BtnMerge;
    std::vector<rs::Ref<SingerItem>> ListCloneMergeItem;  // merge-all's result tiles
    bool MergeReady = false;
    int maxMergeItem = 2;
    rs::Ref<rs::Button> BtnCancel;
    rs::Ref<rs::Button> BtnClose;
    RS_FIELDS(RS_F(SingerItemPrefab), RS_F(ListMergeItem), RS_F(ListCloneItem), RS_F(blankFrame),
              RS_F(MergeStartFx), RS_F(MergeEndFx), RS_F(BtnCollect), RS_F(BtnCollectAll),
              RS_F(MergeAllBtnObject), RS_F(WarpListMergeAllItem), RS_F(MergeAllContentObj),
              RS_F(GroupMergeItem), RS_F(GroupCloneItem), RS_F(BackGroundMerge), RS_F(ItemContainer),
              RS_F(_scroll), RS_F(TxtMessage), RS_F(_listSingerItem), RS_F(IsItemSlected), RS_F(SelectItem),
              RS_F(NavBotBtn), RS_F(BtnMerge), RS_F(ListCloneMergeItem), RS_F(MergeReady), RS_F(maxMergeItem),
              RS_F(BtnCancel), RS_F(BtnClose))

    // The equipment tab's merge button: shows the screen and lists the items.
    void EnableMerge() override;
    void StartInintAllItem();
    void MergeSelectEvt(int orderId);
    void MergeBtnClick();
    void BtnCollectClick();
    void CancelMerge();
    void CloseMergePopup();
    void CheckClose();

    // Whether a merge-all would merge anything: the merge-all button and the tab's badge.
    bool IsMergeAllReady() override;
    // Merges every free NOMAL and GOOD group of three on the saved list (profile and copy) and
    // returns the raised records.
    std::vector<std::string> GetListMergeItem() const;
    void MergeAllClick();
    void BtnCollectAllItem();
    static UserData UpTaskItem(UserData profile, int newRarity);
    static UserData AddTaskExp(UserData profile, ETaskType kind, int amount);

    MergeState state() const { return state_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartInit();
    void ChooseBase(int orderId, const std::string& record);
    void ChooseMaterial(int orderId, const std::string& record);
    void HideAnotherItem(const std::string& base);
    void ShowBaseSlots(const std::string& base);
    void ShowMaterialSlot(int slot, const std::string& material);
    void HideSlotsAndFrames();
    void ShowMessage(const std::string& text) const;
    void ClearListTiles();
    void ClearResultTiles();
    void ClearCopies();
    void MakeCopies();
    void StartCopyMoves();
    void ShowMergeResult();
    void ShowCollect();
    void MergeDone();
    void RebuildInventoryGrid() const;
    void FadeInBackground();
    void ShowResultTile(size_t index);
    SingerItem* NewTile(rs::Transform* parent, const std::string& record, int shownRarity) const;
    SingerItem* TileOf(int orderId) const;
    std::vector<std::string> LoadList() const;
    rs::Routine MergeSequence(double tapAt);
    rs::Routine MergeAllSequence(double tapAt);

    const MyGameData* data_ = nullptr;
    MergeState state_ = MergeState::Idle;
    std::vector<std::string> list_;  // the owned-item list as last read, by order id
    glm::vec2 cloneGroupHome_{0.0f};
};
