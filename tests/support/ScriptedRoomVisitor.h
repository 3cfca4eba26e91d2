#pragma once

#include <map>
#include <set>
#include <vector>

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/Wallet.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "run/request/InGameControler.h"
#include "run/rooms/BlackMaketControl.h"
#include "run/rooms/BlackMaketItem.h"
#include "run/rooms/DropPinControler.h"
#include "run/rooms/EnableMinigame.h"
#include "run/rooms/FirstRewardControl.h"
#include "run/rooms/FirstSkillItem.h"
#include "run/rooms/PinSlot.h"
#include "run/waves/SpawnControler.h"

namespace test_support {

// Plays the rooms between waves for the scripted run driver by driving the tank about, so the
// rooms' trigger volumes see it through physics (the engine needs its physics world): it takes
// pedestal A of each pair, buys the heal and the first skill stall after adding the coins it was
// told to, and drops both balls of a drop-pin board before closing it. Call Step() after every
// engine frame; what each room paid is kept for the test.
class ScriptedRoomVisitor {
public:
    struct RoomRecord {
        enum Kind { kSkill, kMerchant, kDropPin } kind = kSkill;
        float coinsAtOpen = 0;
        float coinsAtClose = 0;
        int gemsAtOpen = 0;  // the wallet's, which drop-pin gems reach at once
        int gemsAtClose = 0;
        int coinRows = 0;  // drop-pin: the summed coin and gem rows
        int gemRows = 0;
        int skillRows = 0;
        bool closed = false;
        std::vector<int> skillsTaken;  // pedestals' and skill stalls' skills, in the order taken
        struct Purchase {
            EBlackItemType type;
            int price;
            float tallyChange;  // the run's coin tally over the frame the stall was bought
        };
        std::vector<Purchase> purchases;
    };

    float merchantCoins = 600;  // added to the run's tally when a merchant room opens
    float driveSpeed = 8;       // units a second the tank is driven at
    int pedestalsTaken = 0;
    int stallsBought = 0;
    int drops = 0;
    std::vector<RoomRecord> records;

    void Step() {
        SpawnControler* director = SpawnControler::_instance.get();
        InGameControler* run = InGameControler::Instance.get();
        if (director == nullptr || run == nullptr) {
            return;
        }
        CloseGoneRooms(*director, *run);
        for (const rs::Ref<rs::GameObject>& room : director->ListSpawnedBuild) {
            if (room) {
                Visit(*room, *run);
            }
        }
    }

private:
    struct Visit_ {
        size_t record = 0;
        float openedAt = 0;
        int stage = 0;
        rs::Ref<DropPinControler> board;
        std::vector<rs::Ref<PlinkoRewardItem>> rows;
        std::set<const void*> counted;  // pedestals taken and stalls bought already counted
        float coinsLastFrame = 0;
    };

    static constexpr float kRisenBelow = -0.05f;

    void CloseGoneRooms(const SpawnControler& director, const InGameControler& run) {
        for (auto& [room, visit] : visits_) {
            RoomRecord& record = records[visit.record];
            if (record.closed) {
                continue;
            }
            bool standing = false;
            for (const rs::Ref<rs::GameObject>& built : director.ListSpawnedBuild) {
                standing = standing || built.get() == room;
            }
            if (!standing) {
                record.closed = true;
                record.coinsAtClose = run.TotalCoin;
                record.gemsAtClose = Wallet::GetCurrency("gems");
            }
        }
    }

    void Visit(rs::GameObject& room, InGameControler& run) {
        auto found = visits_.find(&room);
        if (found == visits_.end()) {
            RoomRecord record;
            if (room.GetComponent<FirstRewardControl>() != nullptr) {
                record.kind = RoomRecord::kSkill;
            } else if (room.GetComponent<BlackMaketControl>() != nullptr) {
                record.kind = RoomRecord::kMerchant;
            } else if (room.GetComponentInChildren<EnableMinigame>(true) != nullptr) {
                record.kind = RoomRecord::kDropPin;
            } else {
                return;  // the heal room asks nothing of the driver
            }
            record.coinsAtOpen = run.TotalCoin;
            record.gemsAtOpen = Wallet::GetCurrency("gems");
            records.push_back(record);
            found =
                visits_.emplace(&room, Visit_{records.size() - 1, rs::Time::time(), 0, {}, {}, {}, 0}).first;
        }
        Visit_& visit = found->second;
        switch (records[visit.record].kind) {
            case RoomRecord::kSkill:
                TakePedestals(room, visit);
                break;
            case RoomRecord::kMerchant:
                BuyStalls(room, run, visit);
                break;
            case RoomRecord::kDropPin:
                PlayBoard(room, visit);
                break;
        }
    }

    // Drives the tank over the ground toward the place at driveSpeed; true once it is there.
    bool DriveTankTo(const rs::Transform& place) const {
        Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
        if (tank == nullptr) {
            return false;
        }
        const glm::vec3 from = tank->transform()->position();
        const glm::vec3 to(place.position().x, from.y, place.position().z);
        const float distance = glm::distance(from, to);
        const float step = driveSpeed * rs::Time::deltaTime();
        if (distance <= step) {
            tank->transform()->SetPosition(to);
            return true;
        }
        tank->transform()->SetPosition(from + (to - from) * (step / distance));
        return false;
    }

    // Pedestals are set out pair by pair, A before B: every other one is an A. The tank stays on
    // an A until its bar fills, then drives on to the next pair's.
    void TakePedestals(rs::GameObject& room, Visit_& visit) {
        std::vector<FirstSkillItem*> pedestals;
        for (int i = 0; i < room.transform()->childCount(); ++i) {
            if (auto* pedestal =
                    room.transform()->GetChild(i)->gameObject()->GetComponent<FirstSkillItem>()) {
                pedestals.push_back(pedestal);
            }
        }
        for (size_t i = 0; i < pedestals.size(); i += 2) {
            FirstSkillItem* a = pedestals[i];
            if (a->IsCollected) {
                if (visit.counted.insert(a).second) {
                    ++pedestalsTaken;
                    records[visit.record].skillsTaken.push_back(a->_gameSkill.SkillID);
                }
                continue;
            }
            DriveTankTo(*a->transform());
            return;
        }
    }

    void BuyStalls(rs::GameObject& room, InGameControler& run, Visit_& visit) {
        const BlackMaketControl* merchant = room.GetComponent<BlackMaketControl>();
        if (merchant->Stalls().empty()) {
            return;
        }
        if (visit.stage == 0) {
            run.AddCoin(static_cast<int>(merchantCoins));
            visit.coinsLastFrame = run.TotalCoin;
            visit.stage = 1;
        }
        std::vector<BlackMaketItem*> wanted;
        for (BlackMaketItem* stall : merchant->Stalls()) {
            if (stall->ItemType == EBlackItemType::Healing) {
                wanted.insert(wanted.begin(), stall);
            }
        }
        for (BlackMaketItem* stall : merchant->Stalls()) {
            if (stall->ItemType == EBlackItemType::GameSkill) {
                wanted.push_back(stall);
                break;
            }
        }
        const float coinsBefore = visit.coinsLastFrame;
        visit.coinsLastFrame = run.TotalCoin;
        for (BlackMaketItem* stall : wanted) {
            if (stall->IsPurchase) {
                if (visit.counted.insert(stall).second) {
                    ++stallsBought;
                    RoomRecord& record = records[visit.record];
                    record.purchases.push_back(
                        {stall->ItemType, stall->ItemPrice, run.TotalCoin - coinsBefore});
                    if (stall->ItemType == EBlackItemType::GameSkill) {
                        record.skillsTaken.push_back(stall->_gameSkill.SkillID);
                    }
                }
                continue;
            }
            DriveTankTo(*stall->transform());
            return;
        }
    }

    // The room rises from below before its trigger can be reached.
    void PlayBoard(rs::GameObject& room, Visit_& visit) {
        if (visit.stage == 0) {
            EnableMinigame* trigger = room.GetComponentInChildren<EnableMinigame>(true);
            if (room.transform()->position().y < kRisenBelow) {
                return;
            }
            DriveTankTo(*trigger->transform());
            if (trigger->minigameObj && trigger->minigameObj->activeSelf()) {
                visit.board = trigger->minigameObj->GetComponent<DropPinControler>();
                visit.stage = 1;
                visit.openedAt = rs::Time::time();
            }
            return;
        }
        DropPinControler* board = visit.board.get();
        if (board == nullptr) {
            return;
        }
        KeepRows(*board, visit);
        const float since = rs::Time::time() - visit.openedAt;
        if (visit.stage == 1 && since > 1.2f) {
            board->DropBtn->Press();
            ++drops;
            visit.stage = 2;
        } else if (visit.stage == 2 && board->DropBtn->IsInteractable() &&
                   board->BtnTxt->text == "Drop Again") {
            board->DropBtn->Press();  // the scripted video completes at once
            drops += board->ClickNumber == 2 ? 1 : 0;
            visit.stage = 3;
        } else if (visit.stage == 3 && board->CloseBtn->gameObject()->activeInHierarchy() && since > 9.0f) {
            board->CloseBtn->Press();
            visit.stage = 4;
        }
    }

    // Rows go with their room, so their sums are read while it stands.
    void KeepRows(const DropPinControler& board, Visit_& visit) {
        RoomRecord& record = records[visit.record];
        record.coinRows = record.gemRows = record.skillRows = 0;
        for (PlinkoRewardItem* row : board.Rows()) {
            (row->RewardType == PinSlot::kCoins  ? record.coinRows
             : row->RewardType == PinSlot::kGems ? record.gemRows
                                                 : record.skillRows) += row->RewardValue;
        }
    }

    std::map<rs::GameObject*, Visit_> visits_;
};

}  // namespace test_support
