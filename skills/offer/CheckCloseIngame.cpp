/*
 * Opens, fills and closes the combination list while holding the game's time scale at 0.
 * OpenCombineSkill activates the object with the guide showing, ShowListCombo swaps the guide for
 * freshly built rows, and CheckClose hides the panel and lets time run. ListCombineSkills, filled
 * in Awake, supplies the rows, and their part icons are looked up in the game database.
 */
#include "skills/offer/CheckCloseIngame.h"

#include "core/services/MyGameData.h"
#include "platform/data/Localization.h"
#include "platform/input/Input.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "run/request/InGameControler.h"

RS_REGISTER_COMPONENT(CheckCloseIngame);

namespace {

std::string PartIcon(MyGameData* database, int SkillID) {
    const GameSkill* part = database ? database->FindSkill(SkillID) : nullptr;
    return part ? part->ImageThump : std::string();
}

void SetIcon(const rs::Ref<rs::UiImage>& image, const std::string& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

}  // namespace

void CheckCloseIngame::Awake() {
    // The list holds pointers into the database's own records, so they stay good only while that
    // list is not resized. Clearing first drops whatever the field held before.
    ListCombineSkills.clear();
    if (MyGameData* database = MyGameData::Load()) {
        for (CombineSkill& record : database->ListCombineSkills) {
            ListCombineSkills.push_back(&record);
        }
    }
    if (rs::Button* guide = GuideObj ? GuideObj->GetComponent<rs::Button>() : nullptr) {
        guide->onClick.Add(this, &CheckCloseIngame::ShowListCombo);
    }
    if (rs::Button* backdrop = GetComponent<rs::Button>()) {
        backdrop->onClick.Add(this, &CheckCloseIngame::CheckClose);
    }
}

void CheckCloseIngame::OnEnable() {
    if (InGameControler::Instance) {
        InGameControler::Instance->PauseReady = false;
    }
    rs::Time::SetTimeScale(0);
}

void CheckCloseIngame::Update() {
    // Repeated each frame so that time stays stopped even if other code sets the scale while the
    // panel is open.
    rs::Time::SetTimeScale(0);
    if (rs::Input::GetKeyDown(rs::KeyCode::Escape)) {
        CheckClose();
    }
}

void CheckCloseIngame::OpenCombineSkill() {
    if (GuideObj) {
        GuideObj->SetActive(true);
    }
    gameObject()->SetActive(true);
    if (ListComboPanel) {
        ListComboPanel->SetActive(false);
    }
}

void CheckCloseIngame::ShowListCombo() {
    if (GuideObj) {
        GuideObj->SetActive(false);
    }
    if (WarpListCombine) {
        // Rows from an earlier showing go first, otherwise every tap on the guide would add
        // another set.
        for (rs::Transform* row : WarpListCombine->children()) {
            rs::Destroy(row->gameObject());
        }
    }
    MyGameData* database = MyGameData::Load();
    for (size_t i = 0; i < ListCombineSkills.size() && prefabCombineItem && WarpListCombine; ++i) {
        const CombineSkill& record = *ListCombineSkills[i];
        ListCombineItem* row = rs::Instantiate(prefabCombineItem.get(), WarpListCombine.get());
        if (row == nullptr) {
            // Skipping a row leaves i in step with the list, so record 3 still reads CombineName_3
            // and CombineSkillText_3.
            continue;
        }
        row->gameObject()->SetActive(true);
        SetIcon(row->Thump1, PartIcon(database, record.CombineSkill1));
        SetIcon(row->Thump2, PartIcon(database, record.CombineSkill2));
        SetIcon(row->ThumpCombine, record.ThumpCombine);
        // Row texts follow the row's position, which the data keeps equal to CombineID.
        const std::string position = std::to_string(i);
        if (row->TitleTxt) {
            row->TitleTxt->text = rs::Localization::Get("CombineName_" + position);
        }
        if (row->DetailTxt) {
            row->DetailTxt->text = rs::Localization::Get("CombineSkillText_" + position);
        }
    }
    if (ListComboPanel) {
        ListComboPanel->SetActive(true);
    }
}

void CheckCloseIngame::CheckClose() {
    if (ListComboPanel) {
        ListComboPanel->SetActive(false);
    }
    // Deactivating ends Update, which would put the scale back to 0, before time is set running
    // again.
    gameObject()->SetActive(false);
    if (InGameControler::Instance) {
        InGameControler::Instance->PauseReady = true;
    }
    rs::Time::SetTimeScale(1);
}
