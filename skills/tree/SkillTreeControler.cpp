/*
 * Runs the screen from profile to cells and from button press to saved upgrade. OnEnable rebuilds
 * the cells from a freshly loaded profile; a press draws the ability at once, then timed routines
 * flash the cells before ApplyUpgrade loads the profile again, spends the token and saves.
 * spinning_ ties these steps together: it blocks a second draw, lets ApplyUpgrade act and tells
 * OnDisable that there is a roulette to undo. Flashes are planned as absolute game times derived
 * from sweepStartedAt_.
 */
#include "skills/tree/SkillTreeControler.h"

#include <algorithm>

#include "core/services/ESkillTree.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyUserData.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"

RS_REGISTER_COMPONENT(SkillTreeControler);

namespace {

// A profile from before the tree, or a damaged one, may hold fewer levels: the missing ones are 0.
int LevelOf(const UserData& profile, int skillID) {
    const std::vector<int>& levels = profile.ListLevelSkillTree;
    return skillID >= 0 && skillID < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(skillID)]
                                                                     : 0;
}

// Gives null both for too few children and for a child without a T, so callers need a single test.
// index must not be negative.
template <class T>
T* ChildComponent(const rs::GameObject& parent, int index) {
    const rs::Transform* child =
        index < parent.transform()->childCount() ? parent.transform()->GetChild(index) : nullptr;
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

// Waits until the given game time, so successive steps of the roulette never drift by a frame.
rs::WaitForSeconds Until(double at) {
    return rs::WaitForSeconds{static_cast<float>(std::max(0.0, at - rs::Time::timeAsDouble()))};
}

// The search resumes behind the inserted value, so a value containing the mark is not replaced
// again. mark must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

}  // namespace

void SkillTreeControler::Awake() {
    if (ButtonUpgrade) {
        ButtonUpgrade->onClick.Add(this, &SkillTreeControler::GetRandomUpdate);
    }
}

void SkillTreeControler::OnEnable() {
    RebuildCells();
}

void SkillTreeControler::OnDisable() {
    if (spinning_) {
        // Leaving mid-spin ends the roulette (its routines end with the screen): nothing is spent.
        rs::SoundPlayer::Get().StopLoop(KeyAudio::MenuUi_Spin);
        spinning_ = false;
        // Mid-spin FxTime holds a partial sweep count; left as it is, it would shorten the next
        // roulette.
        FxTime = fxTimeAtSpin_;
    }
    if (PopupDetailSkill) {
        PopupDetailSkill->SetActive(false);  // its hide timer ends with the screen
    }
}

void SkillTreeControler::RebuildCells() {
    ClearCells();
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Game_Start);
    // Must come before the AddCell calls, which take their levels from _userdata.
    _userdata = MyUserData::LoadUserData();
    ShowTokens(_userdata.UpgradeSkillTreeNum);
    for (size_t i = 0; i < ListSkillPos.size(); ++i) {
        AddCell(static_cast<int>(i));
    }
    // A spin cancelled by OnDisable skips FinishSpin, so the button it hid comes back here.
    if (ButtonUpgrade) {
        ButtonUpgrade->gameObject()->SetActive(true);
    }
}

void SkillTreeControler::ClearCells() {
    for (const rs::Ref<rs::RectTransform>& position : ListSkillPos) {
        if (!position) {
            continue;
        }
        const rs::Transform* holder = position->transform();
        for (int child = 0; child < holder->childCount(); ++child) {
            rs::Destroy(holder->GetChild(child)->gameObject());
        }
    }
    ListSkill.clear();
}

void SkillTreeControler::AddCell(int index) {
    const rs::RectTransform* position = ListSkillPos[static_cast<size_t>(index)].get();
    if (!_skillTreeItem || position == nullptr) {
        return;
    }
    SkillTreeItem* cell = rs::Instantiate(_skillTreeItem.get(), position->transform());
    rs::Transform* placed = cell->transform();
    placed->SetLocalPosition({0, 0, 0});
    placed->SetLocalScale({0, 0, 0});
    cell->Parrent = gameObject();
    // Set before ShowLevel, which looks up the maximum by SkillID.
    cell->SkillID = index;
    if (cell->ActiveImage) {
        cell->ActiveImage->gameObject()->SetActive(false);
    }
    cell->ShowLevel(LevelOf(_userdata, index));
    if (cell->ThumpImage && index < static_cast<int>(ListSkillSprite.size())) {
        cell->ThumpImage->SetSprite(ListSkillSprite[static_cast<size_t>(index)]);
    }
    cell->gameObject()->SetActive(true);  // the authored cell waits hidden
    // The cells grow from scale 0 one after another: index 9 starts after 0.72 s and is full size
    // at 1.32 s.
    rs::Tweens::Scale(placed, 1.0f, kCellScaleSeconds)
        .SetDelay(static_cast<float>(index) * kCellScaleStagger);
    ListSkill.emplace_back(cell);
}

void SkillTreeControler::ShowTokens(int tokens) const {
    if (UpgradeValue) {
        UpgradeValue->text = std::to_string(tokens);
    }
}

// Works on _userdata as it stands, so the caller loads the profile first. Skills without a cell
// are left out of the draw.
std::vector<int> SkillTreeControler::RaisableIds() const {
    std::vector<int> ids;
    for (const rs::Ref<SkillTreeItem>& cell : ListSkill) {
        if (cell && LevelOf(_userdata, cell->SkillID) < CheckMaxLevelSkillTree(cell->SkillID)) {
            ids.push_back(cell->SkillID);
        }
    }
    return ids;
}

void SkillTreeControler::GetRandomUpdate() {
    if (spinning_) {
        return;  // the button is hidden during a spin; a call from code must not start a second one
    }
    _userdata = MyUserData::LoadUserData();
    rs::SoundPlayer& sound = rs::SoundPlayer::Get();
    sound.Play(KeyAudio::MenuUi_Tik2);
    if (_userdata.UpgradeSkillTreeNum <= 0) {
        return;
    }
    const std::vector<int> raisable = RaisableIds();
    if (raisable.empty()) {
        // Checked before the looping cue starts: no upgrade would ever stop it.
        if (UpgradeValue) {
            UpgradeValue->text = kMaxText;
        }
        return;
    }
    sound.Play(KeyAudio::MenuUi_Spin);
    // The outcome is fixed before the first flash; the sweeps only lead up to it, and ApplyUpgrade
    // raises this same id.
    SelectUpItem = raisable[static_cast<size_t>(rs::Random::Range(0, static_cast<int>(raisable.size())))];
    if (ButtonUpgrade) {
        ButtonUpgrade->gameObject()->SetActive(false);
    }
    spinning_ = true;
    fxTimeAtSpin_ = FxTime;
    sweepStartedAt_ = rs::Time::timeAsDouble();
    ShowActiveFx();
}

// Each call plans one quick sweep and what follows it. With ten cells and a step of 0.06 s, the
// flashes fall at 0 to 0.54 s and the next sweep at 0.6 s. Counting from FxTime 0, three sweeps
// repeat and the fourth leads into the slow one; the reset to 1 gives later spins one quick sweep
// fewer.
void SkillTreeControler::ShowActiveFx() {
    const double start = sweepStartedAt_;
    for (size_t cell = 0; cell < ListSkill.size(); ++cell) {
        FlashAfter(static_cast<int>(cell), start + StepTime * static_cast<double>(cell));
    }
    if (FxTime < kRepeatSweeps) {
        sweepStartedAt_ = start + StepTime * static_cast<double>(ListSkill.size());
        StartRoutine(NextSweepAt(sweepStartedAt_));
        FxTime += 1;
    } else {
        // The slow sweep begins StepTime * (7 + SelectUpItem) after this sweep's start: for
        // ability 5 that is 0.72 s.
        StartRoutine(SlowSweepFrom(start + StepTime * 10.0 + StepTime * (SelectUpItem - 3.0)));
        FxTime = 1;
    }
}

void SkillTreeControler::Flash(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(ListSkill.size()) || !ListSkill[static_cast<size_t>(cell)]) {
        return;
    }
    rs::UiImage* highlight = ListSkill[static_cast<size_t>(cell)]->ActiveImage.get();
    if (highlight == nullptr) {
        return;
    }
    highlight->color = {1, 1, 1, 1};
    highlight->gameObject()->SetActive(true);
    // With ten cells a sweep returns after 0.6 s, while a fade lasts 0.8 s, so the old fade may
    // still be running and would compete with the new one.
    rs::Tweens::Kill(highlight);
    rs::Tweens::Fade(highlight, 0, kFlashFadeSeconds);
}

// A flash already due, such as the first of a sweep, happens within this call and needs no
// routine.
void SkillTreeControler::FlashAfter(int cell, double at) {
    if (at <= rs::Time::timeAsDouble()) {
        Flash(cell);
    } else {
        StartRoutine(FlashAt(cell, at));
    }
}

rs::Routine SkillTreeControler::FlashAt(int cell, double at) {
    co_await Until(at);
    Flash(cell);
}

rs::Routine SkillTreeControler::NextSweepAt(double at) {
    co_await Until(at);
    ShowActiveFx();
}

// The bound is inclusive, so the last flash lands on the drawn ability. For ability 5 that makes
// six flashes, 0.26 s apart, over 1.3 s, and then the upgrade is applied.
rs::Routine SkillTreeControler::SlowSweepFrom(double at) {
    for (int cell = 0; cell <= SelectUpItem; ++cell) {
        co_await Until(at + (StepTime + kSlowStepExtra) * static_cast<double>(cell));
        Flash(cell);
    }
    ApplyUpgrade();
}

// Searches by SkillID because AddCell skips empty positions, after which list indices and ids can
// differ.
SkillTreeItem* SkillTreeControler::CellOf(int skillID) const {
    for (const rs::Ref<SkillTreeItem>& cell : ListSkill) {
        if (cell && cell->SkillID == skillID) {
            return cell.get();
        }
    }
    return nullptr;
}

void SkillTreeControler::ApplyUpgrade() {
    if (!spinning_) {
        return;  // sweeps started from code outside a spin only flash
    }
    // Read afresh: whatever was saved during the roulette (a wallet refresh) is kept.
    UserData profile = MyUserData::LoadUserData();
    const int id = SelectUpItem;
    if (profile.UpgradeSkillTreeNum <= 0 || LevelOf(profile, id) >= CheckMaxLevelSkillTree(id)) {
        _userdata = profile;  // spent or raised elsewhere meanwhile: nothing to spend
        ShowTokens(profile.UpgradeSkillTreeNum);
        FinishSpin();
        return;
    }
    // A short list is padded with zeros before it is indexed by id; the levels already there keep
    // their values.
    if (static_cast<int>(profile.ListLevelSkillTree.size()) < kSkillTreeCount) {
        profile.ListLevelSkillTree.resize(kSkillTreeCount, 0);
    }
    const int level = ++profile.ListLevelSkillTree[static_cast<size_t>(id)];
    profile.UpgradeSkillTreeNum -= 1;
    // The raised level and the spent token go into one save.
    MyUserData::SaveUsetData(profile);
    _userdata = profile;
    if (SkillTreeItem* cell = CellOf(id)) {
        if (cell->SelectImage) {
            cell->SelectImage->gameObject()->SetActive(true);
        }
        cell->ShowLevel(level);
    }
    ShowTokens(profile.UpgradeSkillTreeNum);
    FinishSpin();
}

void SkillTreeControler::FinishSpin() {
    rs::SoundPlayer& sound = rs::SoundPlayer::Get();
    sound.StopLoop(KeyAudio::MenuUi_Spin);
    sound.Play(KeyAudio::MenuUi_SpinEnd);
    spinning_ = false;
    if (ButtonUpgrade) {
        ButtonUpgrade->gameObject()->SetActive(true);
    }
}

// Arabic text has its own mark, replaced literally; other languages pass "Num" as a parameter.
// Skill 2 at level 3 reads TankAbility_3 and shows 3.
std::string SkillTreeControler::DetailText(int skillID, int level) {
    std::string text = rs::Localization::Get("TankAbility_" + std::to_string(skillID + 1));
    if (rs::Localization::CurrentLanguage() == kArabic) {
        ReplaceAll(text, kArabicLevelMark, std::to_string(level));
        return text;
    }
    return rs::Localization::ApplyParameters(text, {{"Num", std::to_string(level)}});
}

void SkillTreeControler::ClickShowDetailSkill(int BtnID) {
    _userdata = MyUserData::LoadUserData();
    if (!PopupDetailSkill) {
        return;
    }
    // An id out of range still opens the popup, with empty texts and the icon left unchanged.
    const bool known = BtnID >= 0 && BtnID < kSkillTreeCount;
    if (rs::Text* name = ChildComponent<rs::Text>(*PopupDetailSkill, 0)) {
        name->text = known ? std::string(SkillTreeName(BtnID)) : std::string();
    }
    if (rs::Text* description = ChildComponent<rs::Text>(*PopupDetailSkill, 1)) {
        description->text = known ? DetailText(BtnID, LevelOf(_userdata, BtnID)) : std::string();
    }
    rs::UiImage* icon = ChildComponent<rs::UiImage>(*PopupDetailSkill, 2);
    if (icon && known && BtnID < static_cast<int>(ListSkillSprite.size())) {
        icon->SetSprite(ListSkillSprite[static_cast<size_t>(BtnID)]);
    }
    PopupDetailSkill->SetActive(true);
    // Without this, a second tap 2 s after the first would see its popup closed after 0.5 s by the
    // older timer.
    StopRoutine(delayCoroutine);
    delayCoroutine = StartRoutine(HideDetailLater());
}

rs::Routine SkillTreeControler::HideDetailLater() {
    co_await rs::WaitForSeconds{kDetailSeconds};
    if (PopupDetailSkill) {
        PopupDetailSkill->SetActive(false);
    }
}
