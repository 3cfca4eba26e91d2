// What the wave director pays when a fight is won: the reward of the gate that led into it, the
// boss reward item, the rescue-event keys and the chapter milestones.
#include "core/framework/ads/GameAdsComtrol.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/CurrencyTags.h"
#include "core/services/ETaskType.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "core/services/Wallet.h"
#include "platform/data/SaveStore.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "run/CollectibleItem.h"
#include "run/SkillOffer.h"
#include "run/request/InGameControler.h"
#include "run/waves/SpawnControler.h"

namespace {

// SpawnCoinPile pays a random amount around this figure, not the exact amount.
constexpr int kGoldPile = 100;
constexpr int kRewardHeal = 10;
constexpr int kBossGem = 35;
// Row 14 itself still pays the item; the check in SpawnBossRewardItem stops only later rows.
constexpr int kLastRowWithBossItem = 14;
constexpr int kLastQueenChapter = 40;  // chapters from here on have no rescue pieces
constexpr int kFirstMilestoneRow = 5;
constexpr int kSecondMilestoneRow = 11;

}  // namespace

// Pays by the gate the player chose, then checks the milestones whatever that gate was. The
// helpers that touch the save each load their own copy of the profile and store it before the next
// one runs. Holding one copy here across those calls would write stale data over their changes.
void SpawnControler::PayWaveReward() {
    SkillOffer& offer = Corvex::HookSlot<SkillOffer>::Get();
    switch (static_cast<ENextWaveType>(SelectedGate)) {
        case ENextWaveType::ExtractSkill:
            // Clearing the pointer after handing the skill over means a second call finds nothing
            // left to release.
            if (SelectedGameSkill != nullptr) {
                offer.ReleaseGameSkillItem(SelectedGameSkill);
                SelectedGameSkill = nullptr;
            }
            break;
        case ENextWaveType::RandomSkill:
            offer.GetCollectSkill(1);
            break;
        case ENextWaveType::Gold:
            SpawnCoinPile(kGoldPile);
            break;
        case ENextWaveType::Boss:
            SpawnBossRewardItem();
            spawnKeyqueenBoss(1);
            MyUserData::AddTaskExp(ETaskType::BossKill, 1);
            rs::DevLog().info("Kill Bossx1 wave: {}", CurrentWave);
            offer.GetCollectSkill(1);
            SpawnCoinPile(kGoldPile);
            SpawnRewardPickup(HPCollectPrefab.get(), kRewardHeal, true);
            SpawnRewardPickup(MagnetPrefab.get(), 0, false);
            break;
        // Keys, task progress, skills, coin piles and heals are doubled here, but the boss item
        // and the magnet still come once.
        case ENextWaveType::x2Boss:
            spawnKeyqueenBoss(2);
            SpawnBossRewardItem();
            MyUserData::AddTaskExp(ETaskType::BossKill, 2);
            offer.GetCollectSkill(2);
            SpawnCoinPile(kGoldPile);
            SpawnCoinPile(kGoldPile);
            SpawnRewardPickup(HPCollectPrefab.get(), kRewardHeal, true);
            SpawnRewardPickup(HPCollectPrefab.get(), kRewardHeal, true);
            SpawnRewardPickup(MagnetPrefab.get(), 0, false);
            break;
        default:
            break;  // rooms end no fight
    }
    MarkChapterMilestones();
}

// The integer Range leaves out its upper bound, as the four-corner pick in PosXpos relies on, so a
// value of 100 gives 90 to 109.
void SpawnControler::SpawnCoinPile(int value) const {
    SpawnRewardPickup(CoinPrefab.get(), rs::Random::Range(value - 10, value + 10), true);
}

// Drops one pooled pickup near the gem position, or near the tank when there is no
// InGameControler. A null prefab drops nothing. With setValue false the collectValue argument is
// ignored and the pickup keeps the value it has, which is why the magnet can pass 0.
void SpawnControler::SpawnRewardPickup(rs::GameObject* prefab, int collectValue, bool setValue) const {
    if (prefab == nullptr) {
        return;
    }
    const glm::vec3 at = InGameControler::Instance ? InGameControler::Instance->GetGemPos() : TankPosition();
    // Whole-unit scatter, x from -5 to 4 and z from 7 to 11, so several rewards from one fight
    // seldom land on the same point.
    const glm::vec3 position = at + glm::vec3(static_cast<float>(rs::Random::Range(-5, 5)), 0.0f,
                                              static_cast<float>(rs::Random::Range(7, 12)));
    rs::GameObject* pickup = ObjectPoolManager::Spawn(prefab, position, glm::quat(1, 0, 0, 0));
    CollectibleItem* item = pickup != nullptr ? pickup->GetComponent<CollectibleItem>() : nullptr;
    if (item == nullptr) {
        return;
    }
    // A pooled object can come back with the flag from its last use, so it is cleared at every
    // drop.
    item->IsCollect = false;
    if (setValue) {
        item->CollectValue = collectValue;
    }
}

// Gives at most one extra item, and only while the chapter being played is the newest unlocked
// one. The two flags on the ads object let each kind drop once for as long as they stay set.
void SpawnControler::SpawnBossRewardItem() {
    if (CurrentWave > kLastRowWithBossItem) {
        return;
    }
    const UserData profile = MyUserData::LoadUserData();
    if (profile.CurrentSelectChapter != profile.LastUnlockChapter) {
        return;
    }
    GameAdsComtrol* ads = GameAdsComtrol::Instance.get();
    if (ads == nullptr) {
        rs::DevLog().warn("the run scene has no ad offers; no boss reward item");
        return;
    }
    // Rolls 0 to 50 choose the item and 51 to 99 the gems. A roll for a kind already given drops
    // nothing; it does not fall through to the other kind.
    if (rs::Random::Range(0, 100) <= 50) {
        if (!ads->Is_SpawnItemNum) {
            ads->Is_SpawnItemNum = true;
            SpawnRewardPickup(ItemPrefab.get(), 0, false);
        }
    } else if (!ads->Is_SpawnGemNum) {
        ads->Is_SpawnGemNum = true;
        SpawnRewardPickup(GemPrefab.get(), kBossGem, true);
    }
}

// Reads the list from the store the first time and from the profile after that. The caller gets a
// copy, so a change to it must be written back to both places.
std::vector<int> SpawnControler::GetListPices(UserData& profile) {
    if (profile.IsNewListPice) {
        return profile.ListPice;
    }
    profile.ListPice = rs::SaveStore::Default().GetIntList(KeySave::ListPices);
    profile.IsNewListPice = true;
    return profile.ListPice;
}

// Trades one piece of the current chapter for the given number of keys. It takes a single piece
// per call: with 3 pieces left, a double boss leaves 2 and pays 2 keys.
void SpawnControler::spawnKeyqueenBoss(int keys) {
    if (!rs::SaveStore::Default().HasKey(KeySave::ListPices)) {
        return;
    }
    UserData profile = MyUserData::LoadUserData();
    if ((profile.QueenReward && profile.CompleteQueen) || profile.CurrentSelectChapter >= kLastQueenChapter) {
        return;
    }
    std::vector<int> pieces = GetListPices(profile);
    const int chapter = profile.LastUnlockChapter;
    // The chapter number is used directly as the list index, so the size test must come before the
    // read.
    if (chapter > 1 && chapter == profile.CurrentSelectChapter &&
        static_cast<size_t>(chapter) < pieces.size() && pieces[static_cast<size_t>(chapter)] > 0) {
        --pieces[static_cast<size_t>(chapter)];
        profile.ListPice = pieces;
        rs::SaveStore::Default().SetIntList(KeySave::ListPices, pieces);
        PlayKeyQueenFx();
        Wallet::AddCurrency(CurrencyId(ETagQueen::queenkey), keys);
    }
    // Saved even when no piece was taken, because GetListPices may just have filled the list and
    // set its flag.
    MyUserData::SaveUsetData(profile);
}

// Shown and played at every drop: once shown it stays shown, so showing alone would play it only once.
void SpawnControler::PlayKeyQueenFx() {
    if (!KeyQueenFx) {
        return;
    }
    // Read before SetActive, which would make the answer true every time.
    const bool wasShown = KeyQueenFx->activeSelf();
    KeyQueenFx->SetActive(true);
    if (!wasShown) {
        return;  // showing it plays it
    }
    for (rs::ParticleSystem* effect : KeyQueenFx->GetComponentsInChildren<rs::ParticleSystem>()) {
        effect->Play();
    }
}

// Only rows 5 and 11 count, recorded as milestones 0 and 1. Replaying a chapter older than the
// newest unlocked one records nothing.
void SpawnControler::MarkChapterMilestones() {
    if (CurrentWave != kFirstMilestoneRow && CurrentWave != kSecondMilestoneRow) {
        return;
    }
    UserData profile = MyUserData::LoadUserData();
    const int chapter = ChapterNumber();
    if (chapter != profile.LastUnlockChapter) {
        return;
    }
    MarkChapterReward(profile, chapter, CurrentWave == kFirstMilestoneRow ? 0 : 1);
    MyUserData::SaveUsetData(profile);
}
