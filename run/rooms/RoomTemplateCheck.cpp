/*
 * Checks the authored room templates and their pictures against rules the room code relies on. A
 * static registration hands Check to the data-check service; Check tests the files of the picture
 * directory first, then the three rooms and the wave director's gate icons. Failures are collected
 * in the shared report and do not stop the run: a missing controller ends only the check of its
 * own template.
 */
#include "run/rooms/RoomTemplateCheck.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "platform/data/Assets.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/rooms/BlackMaketControl.h"
#include "run/rooms/BlackMaketItem.h"
#include "run/rooms/DropPinControler.h"
#include "run/rooms/EnableMinigame.h"
#include "run/rooms/FirstRewardControl.h"
#include "run/rooms/FirstSkillItem.h"
#include "run/rooms/InitFirstSkill.h"
#include "run/rooms/Pinball.h"
#include "run/waves/SpawnControler.h"

namespace {

const std::string kPictures = "ui/rooms/";
const std::string kSkillRoom = "Prefab_Corvex/Rooms/SkillRoom";
const std::string kMerchantRoom = "Prefab_Corvex/Rooms/MerchantRoom";
const std::string kDropPinRoom = "Prefab_Corvex/Rooms/DropPinRoom";
const std::string kWaveDirector = "Scenes/MainGame/WaveDirector";
constexpr size_t kGateIcons = 8;
constexpr size_t kMinCirclePlaces = 4;

// Built during static initialisation and after kPictures, because objects of one source file are
// initialised in order of definition; placed above it, this would read a string not yet
// constructed.
const DataCheck::Registration kRegistration(kPictures, &RoomTemplateCheck::Check);

// Reports a template that cannot be built and one without the component as different findings, but
// gives null for both, so callers must test the result.
template <class T>
T* ComponentOf(const std::string& path, DataCheckReport& report, const char* type) {
    rs::GameObject* root = rs::Assets::LoadTemplate(path);
    T* component = root ? root->GetComponentInChildren<T>(true) : nullptr;
    if (component == nullptr) {
        report.Fail(DataCheckReport::FileOf(path), type, "the room carries its controller",
                    root ? "has none" : "cannot be built");
    }
    return component;
}

// A picture is a PNG file under the data directory.
void CheckPicture(const std::string& ownerFile, const std::string& member, const std::string& picture,
                  DataCheckReport& report) {
    std::ifstream file(rs::Paths::dataDir() / picture, std::ios::binary);
    char signature[8] = {};
    file.read(signature, sizeof signature);
    // The PNG signature has its three letters at bytes 1 to 3, after a first byte that is not
    // text. A missing file or one shorter than eight bytes fails the read, so it is reported too.
    if (!file || std::string(signature + 1, 3) != "PNG") {
        report.Fail(ownerFile, member, "a room picture is a PNG in the data directory",
                    "\"" + picture + "\" is not");
    }
}

void Require(bool holds, const std::string& owner, const std::string& member, const std::string& rule,
             DataCheckReport& report) {
    if (!holds) {
        report.Fail(DataCheckReport::FileOf(owner), member, rule, "does not hold");
    }
}

}  // namespace

void RoomTemplateCheck::Check(DataCheckReport& report) {
    int pictures = 0;
    // Each entry is tested as a picture whatever its extension, so another kind of file placed in
    // this directory is reported. Subdirectories are not descended into.
    for (const auto& entry : std::filesystem::directory_iterator(rs::Paths::dataDir() / kPictures)) {
        const std::string name = entry.path().filename().string();
        CheckPicture(entry.path().string(), name, kPictures + name, report);
        ++pictures;
    }
    CheckSkillRoom(report);
    CheckMerchant(report);
    CheckDropPin(report);
    CheckGateIcons(report);
    report.Count(kPictures + ": " + std::to_string(pictures) + " room pictures, 3 rooms checked");
}

void RoomTemplateCheck::CheckSkillRoom(DataCheckReport& report) {
    const FirstRewardControl* room =
        ComponentOf<FirstRewardControl>(kSkillRoom, report, "FirstRewardControl");
    if (room == nullptr) {
        return;
    }
    // Stricter than the room itself, which takes the smaller of kPairs and the number of centres
    // and would set out fewer pairs without complaint.
    Require(room->ListSpawnPos.size() == FirstRewardControl::kPairs, kSkillRoom, "ListSpawnPos",
            "one centre for each pedestal pair", report);
    // SpawnOrbGrid returns without placing an orb in the cases this rule excludes.
    Require(room->ExpObj && room->numberOfObject >= 2, kSkillRoom, "ExpObj",
            "an orb template and two orbs or more", report);
    // FirstSkillItem::Create gives null for a template without this component, leaving no pedestal
    // to offer the skill.
    Require(room->_FirstSkill && room->_FirstSkill->GetComponent<FirstSkillItem>() != nullptr, kSkillRoom,
            "_FirstSkill", "the pedestal template carries a FirstSkillItem", report);
    // InitFirstSkill looks for the room on its own object, so it must sit beside the
    // FirstRewardControl and not on a child.
    Require(room->GetComponent<InitFirstSkill>() != nullptr, kSkillRoom, "InitFirstSkill",
            "the room sets out its pedestals", report);
}

void RoomTemplateCheck::CheckMerchant(DataCheckReport& report) {
    const BlackMaketControl* room =
        ComponentOf<BlackMaketControl>(kMerchantRoom, report, "BlackMaketControl");
    if (room == nullptr) {
        return;
    }
    Require(static_cast<bool>(room->MaketSeller), kMerchantRoom, "MaketSeller", "the room has its seller",
            report);
    const BlackMaketItem* stall =
        room->MaketItemPrefab ? room->MaketItemPrefab->GetComponent<BlackMaketItem>() : nullptr;
    Require(stall != nullptr, kMerchantRoom, "MaketItemPrefab", "the stall template carries a BlackMaketItem",
            report);
    if (stall != nullptr) {
        CheckPicture(DataCheckReport::FileOf(kMerchantRoom), "KeyNomalSprite", stall->KeyNomalSprite, report);
        CheckPicture(DataCheckReport::FileOf(kMerchantRoom), "KeyGoldSprite", stall->KeyGoldSprite, report);
        CheckPicture(DataCheckReport::FileOf(kMerchantRoom), "HealingPointSprite", stall->HealingPointSprite,
                     report);
    }
}

void RoomTemplateCheck::CheckDropPin(DataCheckReport& report) {
    const EnableMinigame* trigger = ComponentOf<EnableMinigame>(kDropPinRoom, report, "EnableMinigame");
    // A missing trigger, an unset reference and an object without a board all end as null here, so
    // one rule covers them.
    const DropPinControler* board =
        trigger && trigger->minigameObj ? trigger->minigameObj->GetComponent<DropPinControler>() : nullptr;
    Require(board != nullptr, kDropPinRoom, "minigameObj", "the room's trigger shows a board", report);
    if (board == nullptr) {
        return;
    }
    Require(board->ListPosx2.size() >= kMinCirclePlaces, kDropPinRoom, "ListPosx2",
            "at least four places for the doubling circles", report);
    Require(!board->_PinSlots.empty(), kDropPinRoom, "_PinSlots", "the board has slots", report);
    // A slot reaches the board through parrent and names itself by SlotID in PinHit, so slot 3 of
    // the list must carry 3 and point at this board's object.
    for (size_t i = 0; i < board->_PinSlots.size(); ++i) {
        const PinSlot* slot = board->_PinSlots[i].get();
        Require(slot != nullptr && slot->SlotID == static_cast<int>(i) &&
                    slot->parrent.get() == board->gameObject(),
                kDropPinRoom, "_PinSlots[" + std::to_string(i) + "]",
                "each slot's SlotID is its index and its parrent the board", report);
    }
    const rs::Rigidbody2D* body =
        board->PinBallPrefab ? board->PinBallPrefab->GetComponent<rs::Rigidbody2D>() : nullptr;
    // The null test on body comes first: a non-null body implies that PinBallPrefab is set, which
    // the last test depends on.
    Require(body != nullptr && !body->simulated && board->PinBallPrefab->GetComponent<Pinball>() != nullptr,
            kDropPinRoom, "PinBallPrefab", "the ball is a Pinball whose body is off", report);
    Require(board->warpBall && board->WallColl && board->DropBtn && board->CloseBtn && board->BtnTxt &&
                board->RewardList && board->RewardPinItem && board->pinBallX2 && board->x2pinWarp,
            kDropPinRoom, "DropPinControler", "every part of the board is wired", report);
    CheckPicture(DataCheckReport::FileOf(kDropPinRoom), "GoldSprite", board->GoldSprite, report);
    CheckPicture(DataCheckReport::FileOf(kDropPinRoom), "GemSprite", board->GemSprite, report);
}

void RoomTemplateCheck::CheckGateIcons(DataCheckReport& report) {
    const SpawnControler* director = ComponentOf<SpawnControler>(kWaveDirector, report, "SpawnControler");
    if (director == nullptr) {
        return;
    }
    // The loop below runs over the real size, so a list of 7 fails here and still has its 7 names
    // looked up.
    Require(director->ListRoomIcon.size() == kGateIcons, kWaveDirector, "ListRoomIcon",
            "one icon for each of the eight gate kinds", report);
    for (size_t i = 0; i < director->ListRoomIcon.size(); ++i) {
        Require(rs::SpriteAtlas::Find(director->ListRoomIcon[i]) != nullptr, kWaveDirector,
                "ListRoomIcon[" + std::to_string(i) + "]", "a gate icon is a sprite of the interface atlas",
                report);
    }
}
