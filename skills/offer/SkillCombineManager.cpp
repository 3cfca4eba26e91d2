/*
 * Turns pairs of owned skills into combinations. Awake gathers pointers to the database's
 * combination records, and CheckSkillCombine marks on them which parts the run owns. A record with
 * both parts marked goes to MakeCombination, which plays the feedback and then closes the record
 * through IsSpawn. The HUD button comes later from a routine, so it appears after the merge effect
 * has started.
 */
#include "skills/offer/SkillCombineManager.h"

#include <iterator>

#include "core/framework/AudioManager.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyGameData.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"
#include "run/EmojiBubble.h"
#include "run/request/InGameControler.h"
#include "skills/offer/SkillManager.h"

RS_REGISTER_COMPONENT(SkillCombineManager);

void SkillCombineManager::Awake() {
    _instance = this;
    ListCombineSkills.clear();
    if (MyGameData* database = MyGameData::Load()) {
        for (CombineSkill& record : database->ListCombineSkills) {
            // The list holds addresses inside the database's own container, so that container must
            // not grow or shrink while this component lives.
            ListCombineSkills.push_back(&record);
        }
    }
    // The part marks and IsSpawn are written into the database's records rather than copies, so
    // they are reset before the run's first check.
    ResetCombine();
}

void SkillCombineManager::OnDestroy() {
    // Cleared only when it still points here, so a newer instance that already took over in Awake
    // keeps its place.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void SkillCombineManager::ResetCombine() {
    for (CombineSkill* record : ListCombineSkills) {
        record->ResetRunState();
    }
}

void SkillCombineManager::CheckSkillCombine(const std::vector<GameSkill*>& ListSkill) {
    if (ListSkill.size() < 2) {
        return;
    }
    // Marks are only ever added, so the parts may turn up in different calls. For parts 3 and 8, a
    // list of 3 and 5 sets Skill1Select, and a later list holding 8 sets Skill2Select and
    // completes the pair.
    for (CombineSkill* record : ListCombineSkills) {
        for (const GameSkill* owned : ListSkill) {
            record->Skill1Select = record->Skill1Select || record->CombineSkill1 == owned->SkillID;
            record->Skill2Select = record->Skill2Select || record->CombineSkill2 == owned->SkillID;
        }
    }
    for (CombineSkill* record : ListCombineSkills) {
        if (!record->IsSpawn && record->Skill1Select && record->Skill2Select) {
            MakeCombination(*record);
        }
    }
}

void SkillCombineManager::MakeCombination(CombineSkill& record) {
    // Range has to leave out its upper bound here: eight cheers give a bound of 8, while the last
    // valid index is 7.
    const int cheer = rs::Random::Range(0, static_cast<int>(std::size(kCheers)));
    Corvex::HookSlot<EmojiBubble>::Get().ShowEmojiString(EtagEmoji::Suprise, kCheers[cheer]);
    ListCombineArealy.push_back(&record);
    FillCombineUi(record);
    if (InGameControler::Instance) {
        ++InGameControler::Instance->CombineSkillTime;
    }
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Merge);
    // This mark makes later checks pass the record over, although both of its part marks stay set.
    record.IsSpawn = true;
}

std::string SkillCombineManager::PartIcon(int SkillID) const {
    MyGameData* database = MyGameData::Load();
    const GameSkill* part = database ? database->FindSkill(SkillID) : nullptr;
    return part ? part->ImageThump : std::string();
}

void SkillCombineManager::FillCombineUi(const CombineSkill& combineSkills) {
    RootFxCombine = SkillManager::_instant ? SkillManager::_instant->RootFxCombineSkill.get() : nullptr;
    // Without the effect root neither the merge effect nor the HUD button follows, since the
    // button's routine is started at the end of this method.
    if (!RootFxCombine) {
        return;
    }
    if (PreFabFxCombine) {
        rs::GameObject* fx = rs::Instantiate(PreFabFxCombine->gameObject(),
                                             RootFxCombine->transform()->position(), glm::quat(1, 0, 0, 0));
        if (fx != nullptr) {
            fx->SetActive(true);
            if (auto* merge = fx->GetComponent<CombileSkillFx>()) {
                merge->SetIcons(PartIcon(combineSkills.CombineSkill1), PartIcon(combineSkills.CombineSkill2),
                                combineSkills.ThumpCombine);
            }
        }
    }
    StartRoutine(AddHudButtonLater(&combineSkills));
}

rs::Routine SkillCombineManager::AddHudButtonLater(const CombineSkill* record) {
    co_await rs::WaitForSeconds{kHudButtonDelay};
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_BoxItemCollect2);
    // Tested after the wait, because the prefab or its root may have gone in the meantime.
    if (!CombineUiPrefab || !CombineUiRoot) {
        co_return;
    }
    UiSkillCombineBtn* button = rs::Instantiate(CombineUiPrefab.get(), CombineUiRoot.get());
    if (button == nullptr) {
        co_return;
    }
    button->gameObject()->SetActive(true);
    button->_combineSkill = record;
    button->_Manager = this;
    UiSkillCombineBtn::SetIcon(button->Image1, PartIcon(record->CombineSkill1));
    UiSkillCombineBtn::SetIcon(button->Image2, PartIcon(record->CombineSkill2));
    UiSkillCombineBtn::SetIcon(button->MergeImage, record->ThumpCombine);
}

void SkillCombineManager::ShowPopupInfo(const CombineSkill& combineSkill) {
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_game_popup);
    if (!popUpDetailCombine) {
        return;
    }
    PopupInfoCombine& popup = *popUpDetailCombine;
    // Switching off and on makes a popup that is already open go through its enabling again.
    popup.gameObject()->SetActive(false);
    popup.gameObject()->SetActive(true);
    UiSkillCombineBtn::SetIcon(popup.Image1, PartIcon(combineSkill.CombineSkill1));
    UiSkillCombineBtn::SetIcon(popup.Image2, PartIcon(combineSkill.CombineSkill2));
    UiSkillCombineBtn::SetIcon(popup.MergeImage, combineSkill.ThumpCombine);
    // CombineID 4 reads the terms CombineName_4 and CombineSkillText_4.
    const std::string id = std::to_string(combineSkill.CombineID);
    if (popup.Title) {
        popup.Title->text = rs::Localization::Get("CombineName_" + id);
    }
    if (popup.Detail) {
        popup.Detail->text = rs::Localization::Get("CombineSkillText_" + id);
    }
}
