/*
 * Leads the player through the menu tap by tap: a handler puts back the tapped control and lifts
 * the next one, so the handlers form a chain from the shop button to the stage button. Start binds
 * them unless the chest step is already done, and restarts the chain at the shop when the gift
 * flag is set. The tile and equip handlers alternate until NumberEquipItem lets the stage button
 * follow. Progress flags live in both the save store and the profile, and the two copies have to
 * agree until the profile has taken a flag over.
 */
#include "run/story/TutorialControl.h"

#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

RS_REGISTER_COMPONENT(TutorialControl);

namespace {

rs::Button* ButtonOf(const rs::Ref<rs::GameObject>& object) {
    return object ? object->GetComponent<rs::Button>() : nullptr;
}

void Show(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The profile takes over a stored flag once; from then on the profile answers.
template <class Flag, class Taken>
bool ProfileFlag(const char* key, Flag flag, Taken taken) {
    // The flag and its taken mark come in as pointers to profile members, so one function serves
    // both flags. Once the mark is set, the store is not read again.
    UserData profile = MyUserData::LoadUserData();
    if (profile.*taken) {
        return profile.*flag;
    }
    // A key missing from the store counts as false. Value and mark go out in one save, so a later
    // call cannot copy the store over a newer profile value.
    profile.*flag = rs::SaveStore::Default().GetBool(key, false);
    profile.*taken = true;
    MyUserData::SaveUsetData(profile);
    return profile.*flag;
}

}  // namespace

void TutorialControl::Awake() {
    _instance = this;
}

void TutorialControl::OnDestroy() {
    // Awake takes the slot unconditionally, so a newer instance may already hold it; only the
    // current holder clears it.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

bool TutorialControl::GetTutUi() {
    return ProfileFlag(KeySave::TutUi, &UserData::TutUi, &UserData::IsNewTutUi);
}

bool TutorialControl::GetFirstGift() {
    return ProfileFlag(KeySave::FirstGift, &UserData::FirstGift, &UserData::IsNewTutFirstGift);
}

void TutorialControl::Start() {
    rs::SaveStore& store = rs::SaveStore::Default();
    const bool stored = store.HasKey(KeySave::TutUi);
    // The key test comes first: without the key GetTutUi is not called, so the flag is not marked
    // as taken before the defaults below are written.
    if (!(stored && GetTutUi())) {
        BindSteps();
    }
    if (stored) {
        // No step is stored, so an unfinished tutorial starts over from the shop button.
        if (!GetTutUi() && GetFirstGift()) {
            rs::DevLog().info("the menu tutorial starts again");
            EnableTut1();
        }
        return;
    }
    // Without the key both copies get the same "not done" values, and writing the key sends the
    // next Start down the branch above.
    UserData profile = MyUserData::LoadUserData();
    profile.TutItem = 0;
    profile.TutUi = false;
    MyUserData::SaveUsetData(profile);
    store.SetBool(KeySave::TutUi, false);
    store.SetInt(KeySave::TutItem, 0);
}

void TutorialControl::BindSteps() {
    const std::pair<const rs::Ref<rs::GameObject>*, void (TutorialControl::*)()> steps[] = {
        {&ShopBtn, &TutorialControl::ShopClick},           {&VipChestBtn, &TutorialControl::VipChestClick},
        {&OpenAgainBtn, &TutorialControl::OpenAgainClick}, {&CollectBtn, &TutorialControl::CollectClick},
        {&ItemBtn, &TutorialControl::ItemClick},           {&EquipBtn, &TutorialControl::EquipClick},
        {&StageBtn, &TutorialControl::StageClick},
    };
    for (const auto& [object, handler] : steps) {
        if (rs::Button* button = ButtonOf(*object)) {
            button->onClick.Add(this, handler);
        }
    }
    // Set even when some buttons were absent: it tells SetInventoryControls that it has to attach
    // the equip handler itself.
    bound_ = true;
}

void TutorialControl::SetInventoryControls(rs::GameObject* grid, rs::GameObject* equipButton) {
    ItemWarp = grid;
    // Before the steps are bound, storing the button is enough. Afterwards the handler has to move
    // along, or a tap on the replaced button would still advance the tutorial.
    if (bound_) {
        if (rs::Button* earlier = ButtonOf(EquipBtn)) {
            earlier->onClick.Remove(this, &TutorialControl::EquipClick);
        }
    }
    EquipBtn = equipButton;
    if (bound_) {
        if (rs::Button* button = ButtonOf(EquipBtn)) {
            button->onClick.Add(this, &TutorialControl::EquipClick);
        }
    }
}

void TutorialControl::EnableTut1() {
    HighLightObject(ShopBtn.get(), kLiftOrder);
    Show(BlackBgTut, true);
}

void TutorialControl::ShowHint(rs::GameObject* over) const {
    if (!HintFx || over == nullptr) {
        return;
    }
    HintFx->transform()->SetPosition(over->transform()->position());
    HintFx->SetActive(true);
}

void TutorialControl::HighLightObject(rs::GameObject* control, int order) {
    if (control == nullptr) {
        return;
    }
    ShowHint(control);
    rs::Canvas* lift = control->GetComponent<rs::Canvas>();
    // A canvas removed by UnHighLight can still be found while its destruction is pending. Reusing
    // it would lose the lift once it goes, so a new one is added.
    if (lift == nullptr || lift->destroyPending()) {
        lift = control->AddComponent<rs::Canvas>();
    }
    lift->overrideSorting = true;
    lift->sortingOrder = order;
}

void TutorialControl::UnHighLight(rs::GameObject* control) {
    if (control != nullptr) {
        // Only a canvas that overrides sorting is taken for a lift; one that does not stays on the
        // control.
        if (rs::Canvas* lift = control->GetComponent<rs::Canvas>();
            lift != nullptr && lift->overrideSorting) {
            rs::Destroy(lift);
        }
    }
    Show(HintFx, false);
}

void TutorialControl::ShopClick() {
    UnHighLight(ShopBtn.get());
    if (ShopScrol) {
        ShopScrol->SetVerticalNormalizedPosition(kShopScroll);
    }
    // The button sits one order above its chest, 11 over 10, and is lifted last so that the single
    // hint ends up over it.
    HighLightObject(VipChest.get(), kLiftOrder);
    HighLightObject(VipChestBtn.get(), kChestButtonOrder);
}

void TutorialControl::VipChestClick() {
    UserData profile = MyUserData::LoadUserData();
    profile.TutUi = true;
    MyUserData::SaveUsetData(profile);
    // The store has to say true as well: if the profile has not taken the flag yet, the next
    // GetTutUi copies the stored value over it.
    rs::SaveStore::Default().SetBool(KeySave::TutUi, true);
    UnHighLight(VipChestBtn.get());
    UnHighLight(VipChest.get());
    Show(BlackBgTut, false);
    if (rs::Button* collect = ButtonOf(CollectBtn)) {
        collect->interactable = false;
    }
}

void TutorialControl::OpenAgainClick() {
    ++OpenChestTime;
    // Collect was locked by VipChestClick. The first further opening brings the count to 1 and
    // leaves it locked, the second reaches 2 and unlocks it.
    if (OpenChestTime >= kOpenAgainUnlocks) {
        if (rs::Button* collect = ButtonOf(CollectBtn)) {
            collect->interactable = true;
        }
    }
}

void TutorialControl::CollectClick() {
    Show(BlackBgTut, true);
    HighLightObject(ItemBtn.get(), kLiftOrder);
}

rs::GameObject* TutorialControl::FirstTile() const {
    if (!ItemWarp || ItemWarp->transform()->childCount() == 0) {
        return nullptr;
    }
    return ItemWarp->transform()->GetChild(0)->gameObject();
}

void TutorialControl::LiftFirstTile() {
    rs::GameObject* tile = FirstTile();
    if (tile == nullptr) {
        rs::DevLog().warn("the inventory has no item tile to lift");
        return;
    }
    HighLightObject(tile, kLiftOrder);
    // Remembered so that TileClick unhooks itself from this very tile, even if another one is
    // first in the grid by then.
    tileButton_ = tile->GetComponent<rs::Button>();
    if (tileButton_) {
        tileButton_->onClick.Add(this, &TutorialControl::TileClick);
    }
}

void TutorialControl::ItemClick() {
    UnHighLight(ItemBtn.get());
    LiftFirstTile();
}

// The tile answers one tap per lift, so its later taps belong to the inventory alone.
void TutorialControl::TileClick() {
    if (tileButton_) {
        tileButton_->onClick.Remove(this, &TutorialControl::TileClick);
        UnHighLight(tileButton_->gameObject());
    }
    HighLightObject(EquipBtn.get(), kLiftOrder);
    // The lift above has already shown the hint; this places it again half a second later, at the
    // position the button has by then.
    StartRoutine(HintLater(kEquipHintDelay));
}

rs::Routine TutorialControl::HintLater(float seconds) {
    co_await rs::WaitForSeconds(seconds);
    ShowHint(EquipBtn.get());
}

void TutorialControl::EquipClick() {
    UnHighLight(EquipBtn.get());
    // The count is tested before it grows: the first two clicks see 0 and 1 and lift another tile,
    // the third sees 2 and moves on to the stage button.
    if (NumberEquipItem > 1) {
        HighLightObject(StageBtn.get(), kLiftOrder);
        return;
    }
    ++NumberEquipItem;
    StartRoutine(TileLater(kNextTileDelay));
}

rs::Routine TutorialControl::TileLater(float seconds) {
    co_await rs::WaitForSeconds(seconds);
    // The grid is read after the wait, so the tile lifted is whichever is first at that moment.
    LiftFirstTile();
}

void TutorialControl::StageClick() {
    UnHighLight(StageBtn.get());
    Show(BlackBgTut, false);
    IsEndTut = true;
    rs::SceneManager::LoadScene(kMenuScene);
}
