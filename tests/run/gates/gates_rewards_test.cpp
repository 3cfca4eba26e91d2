/*
 * Runs the wave director against plain templates and a predictable skill pool, and checks the
 * gates it raises, what entering one sets off, and what a won fight pays. MakeDirector saves a
 * profile, installs the pool as the skill hook, starts the run and only then switches the director
 * on. From there tests call the director directly or let game time pass, and read results from its
 * lists, from pickups in the world and from the saved data. Tests that build several directors
 * clear the world between them. The last test leaves the director out and counts orb drops from
 * killed units.
 */
#include <algorithm>
#include <vector>

#include "core/framework/ads/GameAdsComtrol.h"
#include "core/framework/hooks/ExpOrbSpawnerHook.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/CurrencyTags.h"
#include "core/services/ETaskType.h"
#include "core/services/KeySave.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "core/services/Wallet.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/CollectibleItem.h"
#include "run/ControllerFixture.h"
#include "run/SkillOffer.h"
#include "run/gates/GateWayControl.h"
#include "run/request/PlayModeControl.h"
#include "run/rooms/HealRoomTrigger.h"
#include "run/waves/SpawnControler.h"

namespace run_test {
namespace {

// An offer pool of n skills that draws gates as the skill controller does and records the orbs asked for.
class CountingOffer : public SkillOffer {
public:
    // The vector gets its full size here and never grows, so the pointers handed out by the other
    // methods stay valid as long as this object lives. Ids and icon names count from 1.
    explicit CountingOffer(int size) : skills_(static_cast<size_t>(size)) {
        for (size_t i = 0; i < skills_.size(); ++i) {
            skills_[i].SkillID = static_cast<int>(i) + 1;
            skills_[i].ImageThump = "icon" + std::to_string(i + 1);
        }
    }
    std::vector<GameSkill*> SwitchSkillList(int) override {
        std::vector<GameSkill*> pool;
        for (GameSkill& skill : skills_) {
            pool.push_back(&skill);
        }
        return pool;
    }
    // Takes from the front instead of drawing, so a test knows which skill each gate gets. A pool
    // smaller than the count gives a shorter list: asked for 2 with one skill, it returns 1.
    std::vector<GameSkill*> GetListSkillGate(int count) override {
        std::vector<GameSkill*> pool = SwitchSkillList(0);
        std::vector<GameSkill*> drawn;
        for (int k = 0; k < count && k < static_cast<int>(pool.size()); ++k) {
            drawn.push_back(pool[static_cast<size_t>(k)]);
        }
        return drawn;
    }
    // Adds up over calls, so a test sees the total number of orbs and not the number of requests.
    void GetCollectSkill(int count) override { randomOrbs += count; }
    void ReleaseGameSkillItem(GameSkill* skill) override { released.push_back(skill); }

    GameSkill* Skill(size_t i) { return &skills_[i]; }
    int randomOrbs = 0;
    // Skills paid out as a chosen reward, in order; a skill paid twice would be listed twice.
    std::vector<GameSkill*> released;

private:
    std::vector<GameSkill> skills_;
};

class GatesTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        engine.AddSystem(&tweens);
    }
    void TearDown() override {
        // The hook must let go of the pool before the unique_ptr destroys it. The world is emptied
        // next, while the physics world still exists, so colliders are not left behind after it.
        Corvex::HookSlot<SkillOffer>::Uninstall(offer.get());
        engine.world().DestroyAll();
        physics.reset();
        // The tween system is a member of this class and is destroyed before the engine in the
        // base, so the engine must drop it here.
        engine.RemoveSystem(&tweens);
        ControllerTest::TearDown();
    }
    // The director waits for the first-play story, so nothing starts unless a test starts it.
    void MakeDirector(int offerSize, int chapter = 3, int lastUnlocked = 3) {
        UserData profile = MyUserData::LoadUserData();
        profile.IsFirstPlay = true;
        profile.CurrentSelectChapter = chapter;
        // Chapter and lastUnlocked are equal when the run is in the newest chapter, which the
        // milestone and boss item rewards depend on.
        profile.LastUnlockChapter = lastUnlocked;
        profile.listChapter.clear();
        for (int id = 1; id <= 20; ++id) {
            ChapterInfo info;
            info.chapterID = id;
            info.ListReward.resize(3);
            profile.listChapter.push_back(info);
        }
        profile.ListPice.clear();
        profile.IsNewListPice = false;
        profile.TaskItemData.clear();
        // A single boss kill task is stored so that TaskProgress has an entry to read; without one
        // it would answer -1.
        TaskItemData bossKills;
        bossKills._taskType = ETaskType::BossKill;
        profile.TaskItemData.push_back(bossKills);
        MyUserData::SaveUsetData(profile);
        // A new pool per director also resets the counts of orbs and released skills. The hook is
        // in place before the run starts.
        offer = std::make_unique<CountingOffer>(offerSize);
        Corvex::HookSlot<SkillOffer>::Install(offer.get());
        StartRun();
        battle->player = tank;
        ads = rs::GameObject::Create("GameAdsComtrol")->AddComponent<GameAdsComtrol>();
        rs::GameObject* object = rs::GameObject::Create("SpawnControler");
        // Stays switched off while its templates are filled in, and is activated with one frame at
        // the very end, so it does not start with half of its fields empty.
        object->SetActive(false);
        director = object->AddComponent<SpawnControler>();
        // This gate has no sprite renderer, which also shows that gates can be raised without one.
        // Tests about icons replace the template with one that has it.
        director->GateWavePrefab = Template("Gate", [](rs::GameObject* gate) {
            gate->AddComponent<rs::SphereCollider>()->radius = 2.5f;
            gate->AddComponent<GateWayControl>();
        });
        // The position is the meaning: random skill 0, gold 1, heal 2, merchant 3, boss 4, double
        // boss 5, skill room 6, drop pin 7. Reordering the names gives gates the wrong icons.
        director->ListRoomIcon = {"skill", "gold",   "heal",      "merchant",
                                  "boss",  "x2boss", "skillroom", "droppin"};
        director->HealRoomPrefab = Template("HealRoom", [](rs::GameObject* room) {
            rs::CapsuleCollider* volume = room->AddComponent<rs::CapsuleCollider>();
            volume->radius = 4;
            volume->height = 8;
            volume->isTrigger = true;
            room->AddComponent<HealRoomTrigger>();
        });
        director->BlackMaketRoomPrefab = Template("Merchant", [](rs::GameObject*) {});
        director->FirstSkillSelectPrefab = Template("SkillRoom", [](rs::GameObject*) {});
        director->PinokoGamePrefab = Template("DropPin", [](rs::GameObject*) {});
        director->CoinPrefab = Pickup("Coin", CollectType::Gold);
        director->HPCollectPrefab = Pickup("Hp", CollectType::HP);
        director->MagnetPrefab = Pickup("Magnet", CollectType::Magnet);
        director->GemPrefab = Pickup("Gem", CollectType::Gem);
        director->ItemPrefab = Pickup("Item", CollectType::Item);
        object->SetActive(true);
        Frames(1);
    }
    template <class Build>
    rs::GameObject* Template(const char* name, Build build) {
        rs::GameObject* object = rs::GameObject::Create(name);
        // Switched off before anything is added, so the template does not take part in the scene.
        // Pickups relies on this: its search covers active objects, so it finds dropped copies and
        // not the templates.
        object->SetActive(false);
        build(object);
        return object;
    }
    rs::GameObject* Pickup(const char* name, CollectType kind) {
        return Template(name, [kind](rs::GameObject* object) {
            object->AddComponent<CollectibleItem>()->_collectType = kind;
        });
    }
    std::vector<CollectibleItem*> Pickups(CollectType kind) const {
        std::vector<CollectibleItem*> found;
        for (CollectibleItem* item : rs::FindObjectsOfType<CollectibleItem>()) {
            if (item->_collectType == kind) {
                found.push_back(item);
            }
        }
        return found;
    }
    // Lists the kinds in the order of the gate list, which the tests compare as a sequence and not
    // as a set.
    std::vector<ENextWaveType> GateKinds() const {
        std::vector<ENextWaveType> kinds;
        for (const auto& gate : director->listGateWay) {
            kinds.push_back(gate->_eNextWave);
        }
        return kinds;
    }
    // Raises normal sets until one of three gates comes up (the count is drawn 2 or 3).
    void RaiseThreeGateNormalSet() {
        // The list is cleared before each new try so that two sets cannot add up to a wrong count.
        // The limit of 50 keeps the loop from running forever should a set of three never come,
        // and the check below then fails.
        for (int tries = 0; tries < 50 && director->listGateWay.size() != 3; ++tries) {
            director->listGateWay.clear();
            director->GenerateGateWave(0);
        }
        ASSERT_EQ(director->listGateWay.size(), 3u);
    }
    static int TaskProgress(ETaskType type) {
        // Reads the stored profile again on each call, so it sees progress only once it has been
        // saved. A task that is not in the list gives -1.
        for (const TaskItemData& task : MyUserData::LoadUserData().TaskItemData) {
            if (task._taskType == type) {
                return task.CurrentTaskExp;
            }
        }
        return -1;
    }

    rs::TweenSystem tweens;
    // Stays empty except in the heal room test, the one that needs real collider contacts.
    std::unique_ptr<rs::PhysicsWorld> physics;
    std::unique_ptr<CountingOffer> offer;
    GameAdsComtrol* ads = nullptr;
    SpawnControler* director = nullptr;
};

TEST_F(GatesTest, ANormalSetOffersSkillsWhileThePoolHasThemAndGoldOtherwise) {
    // The pool size decides the row. With one skill the first gate can still offer a random one,
    // but there is no second skill to show, so the middle gate turns to gold; with none all three
    // are gold.
    struct Case {
        int pool;
        std::vector<ENextWaveType> kinds;
    };
    const Case cases[] = {
        {3, {ENextWaveType::RandomSkill, ENextWaveType::ExtractSkill, ENextWaveType::Gold}},
        {1, {ENextWaveType::RandomSkill, ENextWaveType::Gold, ENextWaveType::Gold}},
        {0, {ENextWaveType::Gold, ENextWaveType::Gold, ENextWaveType::Gold}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        MakeDirector(c.pool);
        RaiseThreeGateNormalSet();
        EXPECT_EQ(GateKinds(), c.kinds);
        const GateWayControl& second = *director->listGateWay[1];
        if (c.pool >= 2) {
            // The second gate is paired with the second skill drawn, index 1, as the first gate
            // uses up the first.
            EXPECT_EQ(second.offeredSkill, offer->Skill(1));
            EXPECT_EQ(second._spriteRenderer.get(), nullptr);
        }
        // Everything from this director goes before the next one is made: first the objects, then
        // the hook, while the pool it points to is still alive.
        engine.world().DestroyAll();
        Corvex::HookSlot<SkillOffer>::Uninstall(offer.get());
        Frames(1);
    }
}

TEST_F(GatesTest, ADoubleBossSetStandsEightApartEndingAtTheBuildPoint) {
    MakeDirector(3);
    const glm::vec3 build = run->GetBuildPoint();
    director->GenerateGateWave(4);
    ASSERT_EQ(GateKinds(), (std::vector<ENextWaveType>{ENextWaveType::Boss, ENextWaveType::x2Boss}));
    // The row ends at the build point and grows to the left, so the boss gate stands at x - 8 and
    // the double boss gate at x.
    EXPECT_FLOAT_EQ(director->listGateWay[0]->transform()->position().x, build.x - 8);
    EXPECT_FLOAT_EQ(director->listGateWay[1]->transform()->position().x, build.x);
    director->listGateWay.clear();
    director->GenerateGateWave(3);
    EXPECT_EQ(GateKinds(), std::vector<ENextWaveType>{ENextWaveType::Boss});
    // The gate starts below the ground and is moved up by a tween, so its height is only checked
    // after a second of game time.
    Seconds(1);
    EXPECT_NEAR(director->listGateWay[0]->transform()->position().y, 0, 1e-3f) << "risen from below";
}

TEST_F(GatesTest, GatesStandFurtherBeyondTheSkillRoomThanBeyondOtherRooms) {
    struct Case {
        ENextWaveType lastGate;
        bool roomStands;
        float beyondRoom;
    };
    // Distances are measured from the room that stands: with the room at z 14 a skill room puts
    // the gates at 14 + 26 = 40, and the others at 14 + 14 = 28. Without a room the build point is
    // used.
    const Case cases[] = {{ENextWaveType::x3Skill, true, 26},
                          {ENextWaveType::plinko, true, 14},
                          {ENextWaveType::BlackMarket, true, 14},
                          {ENextWaveType::Gold, false, 0}};
    MakeDirector(0);
    rs::GameObject* room = rs::GameObject::Create("Room");
    // A z other than 0 shows that the distance starts at the room and not at the origin.
    room->transform()->SetPosition(glm::vec3(0, 0, 14));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lastGate));
        director->ListSpawnedBuild.clear();
        if (c.roomStands) {
            director->ListSpawnedBuild.emplace_back(room);
        }
        director->SelectedGate = static_cast<int>(c.lastGate);
        director->listGateWay.clear();
        director->GenerateGateWave(5);
        const float expected = c.roomStands ? 14 + c.beyondRoom : run->GetBuildPoint().z;
        EXPECT_FLOAT_EQ(director->listGateWay[0]->transform()->position().z, expected);
    }
}

TEST_F(GatesTest, EachGateShowsItsKindsIconOrItsSkillsFromTheInterfaceAtlas) {
    struct Case {
        int pool;
        int setKind;
        std::vector<std::string> icons;
    };
    // The first two rows use the same set kind with different pools. With skills in the pool the
    // middle gate must show the image of its own skill, while the others take the icon of their
    // kind.
    const Case cases[] = {
        {3, 0, {"room_random", "skill_3", "room_gold"}},
        {0, 0, {"room_gold", "room_gold", "room_gold"}},
        {0, 1, {"room_heal"}},
        {0, 2, {"room_merchant"}},
        {0, 3, {"room_boss"}},
        {0, 4, {"room_boss", "room_x2boss"}},
        {0, 5, {"room_skill"}},
        {0, 6, {"room_droppin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setKind);
        MakeDirector(c.pool);
        if (c.pool >= 2) {
            // Has to be set before the gates are raised, since the icon is taken from the skill
            // then.
            offer->Skill(1)->ImageThump = "skill_3";
        }
        director->GateWavePrefab = Template("IconGate", [](rs::GameObject* gate) {
            gate->AddComponent<rs::SphereCollider>()->radius = 2.5f;
            rs::GameObject* icon = rs::GameObject::Create("Icon");
            icon->transform()->SetParent(gate->transform(), false);
            gate->AddComponent<GateWayControl>()->_spriteRenderer = icon->AddComponent<rs::SpriteRenderer>();
        });
        director->ListRoomIcon = {"room_random", "room_gold",   "room_heal",  "room_merchant",
                                  "room_boss",   "room_x2boss", "room_skill", "room_droppin"};
        // A normal set may come with 2 or 3 gates, so it is drawn again until the count fits. The
        // other kinds have a fixed number and match on the first try.
        for (int tries = 0; tries < 50 && director->listGateWay.size() != c.icons.size(); ++tries) {
            director->listGateWay.clear();
            director->GenerateGateWave(c.setKind);
        }
        ASSERT_EQ(director->listGateWay.size(), c.icons.size());
        for (size_t i = 0; i < c.icons.size(); ++i) {
            const rs::SpriteRenderer& shown = *director->listGateWay[i]->_spriteRenderer;
            // The expected picture comes from the same atlas by name, so the test holds no texture
            // coordinates and survives a repacked atlas.
            rs::SpriteRenderer& expected =
                *rs::GameObject::Create("Expected")->AddComponent<rs::SpriteRenderer>();
            ASSERT_TRUE(rs::SpriteAtlas::ShowOn(expected, c.icons[i])) << c.icons[i];
            EXPECT_EQ(shown.sprite, expected.sprite) << i;
            EXPECT_EQ(shown.region, expected.region) << i << " " << c.icons[i];
            EXPECT_EQ(shown.color.a, 1.0f) << i;
        }
        engine.world().DestroyAll();
    }
}

TEST_F(GatesTest, AnIconTheAtlasLacksLeavesTheGateBlankNotWhite) {
    MakeDirector(0);
    director->GateWavePrefab = Template("IconGate", [](rs::GameObject* gate) {
        gate->AddComponent<rs::SphereCollider>()->radius = 2.5f;
        gate->AddComponent<GateWayControl>()->_spriteRenderer = gate->AddComponent<rs::SpriteRenderer>();
    });
    // Two entries are enough for two ways to fail: an index beyond the list, and a name within it
    // that the atlas does not know. Both must end with no sprite and full transparency.
    director->ListRoomIcon = {"room_random", "no such icon"};
    director->GenerateGateWave(1);  // heal: icon 2, past the list
    director->GenerateGateWave(0);  // gold: icon 1, not in the atlas
    for (const auto& gate : director->listGateWay) {
        EXPECT_TRUE(gate->_spriteRenderer->sprite.empty());
        EXPECT_EQ(gate->_spriteRenderer->color.a, 0.0f);
    }
}

// The marker template is activated at each beat, so markers fly from the tank to beside the first gate.
TEST_F(GatesTest, TheGuideMarkerActivatesItsTemplateAndFliesFromTheTankToTheFirstGate) {
    MakeDirector(0);
    rs::GameObject* marker =
        Template("Marker", [](rs::GameObject* object) { object->AddComponent<rs::SpriteRenderer>(); });
    director->NavFindingObj = marker;
    tank->transform()->SetPosition(glm::vec3(2, 0, 3));
    director->CurrentWave = 3;
    director->CheckNextWave();
    ASSERT_FALSE(director->listGateWay.empty());
    EXPECT_TRUE(marker->activeSelf());
    // Finds flown markers by their sprite renderer, leaving the template out. Inactive objects are
    // included, because markers that have landed are switched off; gates carry no renderer here
    // and do not get mixed in.
    const auto markers = [marker] {
        std::vector<rs::GameObject*> found;
        for (rs::SpriteRenderer* sprite : rs::FindObjectsOfType<rs::SpriteRenderer>(true)) {
            if (sprite->gameObject() != marker) {
                found.push_back(sprite->gameObject());
            }
        }
        return found;
    };
    // The active ones are those on their way; a marker back in the pool still exists but is
    // switched off.
    const auto flying = [&markers] {
        std::vector<rs::GameObject*> active = markers();
        std::erase_if(active, [](const rs::GameObject* object) { return !object->activeSelf(); });
        return active;
    };
    ASSERT_EQ(flying().size(), 1u) << "one marker at the first beat";
    rs::GameObject* first = flying()[0];
    EXPECT_EQ(first->transform()->position(), glm::vec3(2, 0, 3));
    const glm::vec3 beside = director->listGateWay[0]->transform()->position() + glm::vec3(4, 0, -4);
    // Only one beat, at half a second, falls into this span, and the first marker has not landed
    // yet, so two are in the air.
    Seconds(0.6f);
    EXPECT_EQ(flying().size(), 2u) << "a new marker every half second while the first flies";
    // Stops new markers from starting, so that 1.5 s later the ones in flight have landed and none
    // has taken their place. The pointer to the first stays usable because it is pooled and not
    // destroyed.
    director->NavIsReady = false;
    Seconds(1.5f);
    EXPECT_TRUE(flying().empty()) << "every marker back in the pool on arrival";
    EXPECT_LT(glm::distance(first->transform()->position(), beside), 0.3f);
}

TEST_F(GatesTest, EnteringOneGateSwitchesEveryGateOffAndSinksThemAll) {
    MakeDirector(3);
    RaiseThreeGateNormalSet();
    // A copy, because the director empties its own list once the gates have sunk, and they are
    // checked after that.
    const std::vector<rs::Ref<GateWayControl>> gates = director->listGateWay;
    const int wave = director->CurrentWave;
    // Called directly, without physics. The third gate of this set is the gold one, which is what
    // SelectedGate must hold afterwards.
    gates[2]->TankEntered();
    for (const auto& gate : gates) {
        EXPECT_FALSE(gate->ColliderEnabled());
    }
    // The second entry must do nothing: the wave has gone up by one in total, and the selected
    // kind stays gold instead of turning into the random skill of this gate.
    gates[0]->TankEntered();
    EXPECT_EQ(director->CurrentWave, wave + 1) << "a second gate cannot be entered";
    EXPECT_EQ(director->SelectedGate, static_cast<int>(ENextWaveType::Gold));
    Seconds(1.3f);
    EXPECT_TRUE(director->listGateWay.empty());
    for (const auto& gate : gates) {
        EXPECT_FALSE(gate->gameObject()->activeSelf()) << "back in the pool";
    }
}

TEST_F(GatesTest, TheTankIsBroughtHomeAtOneAndAHalfSecondsAfterTheGate) {
    MakeDirector(0);
    int newWaves = 0;
    // The listener changes a local variable by reference, so it has to be removed before the test
    // ends.
    MyEventManager::StartNewWaveEvt.Add(this, [&newWaves] { ++newWaves; });
    tank->transform()->SetPosition(glm::vec3(6, 0, 20));
    director->EnterGateWave(ENextWaveType::Gold, nullptr);
    EXPECT_FALSE(director->IsEndWave);
    // Time runs in frames of 0.05 s: 28 frames reach 1.4 s with the tank still in place, and 2
    // more reach 1.5 s, when the tank is moved home and the new wave is announced once.
    Seconds(1.4f);
    EXPECT_EQ(tank->transform()->position(), glm::vec3(6, 0, 20));
    EXPECT_EQ(newWaves, 0);
    Seconds(0.1f);
    EXPECT_EQ(tank->transform()->position(), glm::vec3(0));
    EXPECT_EQ(newWaves, 1);
    MyEventManager::StartNewWaveEvt.Remove(this);
}

TEST_F(GatesTest, EachFightStartSpendsAWaveOfTheOffersTakenAndShowsTheBar) {
    MakeDirector(0);
    rs::GameObject* bar = rs::GameObject::Create("HpBar");
    director->HpBar = bar;
    // Damage and fire are taken, the shield is not. Each fight should then use up one wave of the
    // first two and leave the count of the third as it was.
    ads->Is_X2DamageNum = true;
    ads->Is_OnfireNum = true;
    const int shield = ads->Ads_WaveShieldNum;
    const int doubled = ads->Ads_Wavex2AtkNum;
    const int fire = ads->Ads_WaveFireNum;
    director->EnterGateWave(ENextWaveType::Gold, nullptr);
    EXPECT_FALSE(bar->activeSelf());
    // Checks on both sides of the two second mark, at 1.9 s and 2.1 s, so that a frame of rounding
    // does not matter.
    Seconds(1.9f);
    EXPECT_EQ(ads->Ads_Wavex2AtkNum, doubled);
    Seconds(0.2f);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(ads->Ads_Wavex2AtkNum, doubled - 1);
    EXPECT_EQ(ads->Ads_WaveFireNum, fire - 1);
    EXPECT_EQ(ads->Ads_WaveShieldNum, shield) << "an offer not taken keeps its waves";
    // A heal room goes through the same gate entry but has no fight, so the doubled attack keeps
    // the wave it had left.
    director->EnterGateWave(ENextWaveType::HealHp, nullptr);
    Seconds(2.1f);
    EXPECT_EQ(ads->Ads_Wavex2AtkNum, doubled - 1) << "a room is no fight";
}

TEST_F(GatesTest, TheDropPinRoomIsDestroyedWhereOtherRoomsGoBackToThePool) {
    struct Case {
        ENextWaveType room;
        bool pooled;
    };
    const Case cases[] = {
        {ENextWaveType::plinko, false}, {ENextWaveType::HealHp, true}, {ENextWaveType::BlackMarket, true}};
    MakeDirector(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.room));
        director->EnterGateWave(c.room, nullptr);
        Seconds(2.1f);
        ASSERT_EQ(director->ListSpawnedBuild.size(), 1u);
        // A room has nothing to defeat, so it counts as an ended wave as soon as it stands, and
        // the next gates can be raised.
        EXPECT_TRUE(director->IsEndWave);
        // The reference turns false once its object is destroyed and stays true for one that went
        // back to the pool, which is how the two endings are told apart.
        const rs::Ref<rs::GameObject> room = director->ListSpawnedBuild[0];
        Seconds(5);
        EXPECT_FALSE(director->listGateWay.empty()) << "gates raised beyond the room";
        director->EnterGateWave(ENextWaveType::Gold, nullptr);
        Seconds(0.7f);
        EXPECT_TRUE(director->ListSpawnedBuild.empty());
        EXPECT_EQ(static_cast<bool>(room), c.pooled);
        if (room) {
            EXPECT_FALSE(room->activeSelf());
        }
        // The gates beyond the room are taken off the list, so that the next case does not find
        // the old ones and take them for its own.
        director->listGateWay.clear();
    }
}

TEST_F(GatesTest, TheHealRoomHealsATankInsideEachTimeItsColliderComesBack) {
    // Made before the director and the tank's collider, so the physics world is there when the
    // colliders appear.
    physics = std::make_unique<rs::PhysicsWorld>(engine);
    MakeDirector(0);
    tank->gameObject()->AddComponent<rs::CapsuleCollider>();

    tank->hitPointBase = 100;
    struct Case {
        glm::vec3 room;
        float healed;
    };
    // The first room is placed on the tank. The second stands 40 away with a radius of 4, so the
    // tank is outside and must gain nothing from healing.
    const Case cases[] = {{glm::vec3(0, 0, 0), 50}, {glm::vec3(0, 0, 40), 0}};
    for (const Case& c : cases) {
        tank->hitPoint = 1;
        rs::GameObject* room =
            ObjectPoolManager::Spawn(director->HealRoomPrefab.get(), c.room, glm::quat(1, 0, 0, 0));
        Frames(1);
        // Measured after the first frame, so that healing done in that frame is not counted.
        const float start = tank->hitPoint;
        Seconds(3);
        // In 3 s there is time for 3 / 0.6 = 5 heals of 10, which makes 50. The tolerance of 10.5
        // allows one heal more or less at the edges.
        EXPECT_NEAR(tank->hitPoint - start, c.healed, 10.5f) << "10 % of base hit points every 0.6 s";
        ObjectPoolManager::Unspawn(room);
    }
}

// ---- wave-end rewards ----

TEST_F(GatesTest, TheFirstFightOfARunPaysNoGateReward) {
    MakeDirector(3);
    // No gate has been entered yet, so SelectedGate still has its starting value and none of the
    // payments may happen.
    director->PayWaveReward();
    EXPECT_EQ(offer->randomOrbs, 0);
    EXPECT_TRUE(offer->released.empty());
    EXPECT_TRUE(Pickups(CollectType::Gold).empty());
    EXPECT_TRUE(Pickups(CollectType::HP).empty());
}

TEST_F(GatesTest, ABossRowWonThroughEachBossGatePaysItsPiles) {
    struct Case {
        ENextWaveType gate;
        int orbs, coins, hearts, bossKills, keys;
    };
    // The double gate pays twice as many orbs, coin piles, hearts, kills and keys. The magnet and
    // the key piece are not doubled and are checked apart from these.
    const Case cases[] = {{ENextWaveType::Boss, 1, 1, 1, 1, 1}, {ENextWaveType::x2Boss, 2, 2, 2, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gate));
        MakeDirector(3);
        rs::SaveStore::Default().SetIntList(KeySave::ListPices, {0, 0, 0, 4});
        // Taken beforehand and compared as differences, because the wallet is not reset between
        // the two cases.
        const int keysBefore = Wallet::GetCurrency(CurrencyId(ETagQueen::queenkey));
        const int killsBefore = TaskProgress(ETaskType::BossKill);
        director->SelectedGate = static_cast<int>(c.gate);
        director->CurrentWave = 16;
        director->PayWaveReward();
        EXPECT_EQ(offer->randomOrbs, c.orbs);
        const auto coins = Pickups(CollectType::Gold);
        ASSERT_EQ(static_cast<int>(coins.size()), c.coins);
        for (const CollectibleItem* coin : coins) {
            // The value of a pile is drawn, so only its range from 90 to 109 is fixed.
            EXPECT_GE(coin->CollectValue, 90);
            EXPECT_LE(coin->CollectValue, 109);
        }
        const auto hearts = Pickups(CollectType::HP);
        ASSERT_EQ(static_cast<int>(hearts.size()), c.hearts);
        EXPECT_EQ(hearts[0]->CollectValue, 10);
        EXPECT_EQ(Pickups(CollectType::Magnet).size(), 1u);
        EXPECT_EQ(TaskProgress(ETaskType::BossKill) - killsBefore, c.bossKills);
        EXPECT_EQ(Wallet::GetCurrency(CurrencyId(ETagQueen::queenkey)) - keysBefore, c.keys);
        EXPECT_EQ(rs::SaveStore::Default().GetIntList(KeySave::ListPices), (std::vector<int>{0, 0, 0, 3}))
            << "one piece whatever the keys";
        engine.world().DestroyAll();
        Corvex::HookSlot<SkillOffer>::Uninstall(offer.get());
        Frames(1);
    }
}

// The key effect is shown at the first drop and stays shown: every later drop plays it again.
TEST_F(GatesTest, TheRescueKeyEffectPlaysAtEveryDrop) {
    MakeDirector(3);
    rs::GameObject* fx = rs::GameObject::Create("KeyQueenFx");
    // Hidden at first, so the first drop is what shows it. As the object stays active after that,
    // activation alone cannot start the effect a second time.
    fx->SetActive(false);
    auto* particles = fx->AddComponent<rs::ParticleSystem>();
    // Emission of 0.5 s and particles of 0.2 s end after about 0.7 s, well within the three
    // seconds waited. The effect is therefore over before the next drop, and a playing state can
    // only come from that drop.
    particles->duration = 0.5f;
    particles->looping = false;
    particles->playOnAwake = true;
    particles->startLifetime = {0.2f, 0.2f};
    director->KeyQueenFx = fx;
    rs::SaveStore::Default().SetIntList(KeySave::ListPices, {0, 0, 0, 4});
    director->SelectedGate = static_cast<int>(ENextWaveType::Boss);
    for (const int wave : {4, 10, 16}) {
        SCOPED_TRACE(wave);
        director->CurrentWave = wave;
        director->PayWaveReward();
        EXPECT_TRUE(fx->activeSelf());
        EXPECT_TRUE(particles->isPlaying()) << "the drop plays the effect";
        Frames(60, 0.05f);  // three seconds: the effect has ended
        ASSERT_FALSE(particles->isPlaying());
    }
    // Three drops took three of the four pieces, 4 - 3 = 1.
    EXPECT_EQ(rs::SaveStore::Default().GetIntList(KeySave::ListPices), (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(GatesTest, TheBossRewardItemComesAtMostOnceEachOnlyEarlyInTheNewestChapter) {
    struct Case {
        int chapter, lastUnlocked, row;
        bool drops;
    };
    // Rows 5 and 11 are early enough, row 16 is not. The last case is row 5 again, but in chapter
    // 2 while 3 is already unlocked, so nothing may drop.
    const Case cases[] = {{3, 3, 5, true}, {3, 3, 11, true}, {3, 3, 16, false}, {2, 3, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MakeDirector(0, c.chapter, c.lastUnlocked);
        director->SelectedGate = static_cast<int>(ENextWaveType::Boss);
        director->CurrentWave = c.row;
        // Paying the same row twelve times gives the item and the gem many chances to come, and to
        // come again; one of each must be the total.
        for (int fight = 0; fight < 12; ++fight) {
            director->PayWaveReward();
        }
        const size_t items = Pickups(CollectType::Item).size();
        const size_t gems = Pickups(CollectType::Gem).size();
        if (c.drops) {
            EXPECT_EQ(items, 1u);
            EXPECT_EQ(gems, 1u);
            EXPECT_EQ(Pickups(CollectType::Gem)[0]->CollectValue, 35);
        } else {
            EXPECT_EQ(items + gems, 0u);
        }
        engine.world().DestroyAll();
        Corvex::HookSlot<SkillOffer>::Uninstall(offer.get());
        Frames(1);
    }
}

TEST_F(GatesTest, AChosenSkillIsPaidOnceAndTheNextGoldFightPaysOnlyCoins) {
    MakeDirector(3);
    director->SelectedGate = static_cast<int>(ENextWaveType::ExtractSkill);
    director->SelectedGameSkill = offer->Skill(2);
    director->PayWaveReward();
    EXPECT_EQ(offer->released, std::vector<GameSkill*>{offer->Skill(2)});
    // The choice is cleared with the payment. If it stayed, the gold fight below could release the
    // same skill a second time.
    EXPECT_EQ(director->SelectedGameSkill, nullptr);
    director->SelectedGate = static_cast<int>(ENextWaveType::Gold);
    director->PayWaveReward();
    EXPECT_EQ(offer->released.size(), 1u);
    EXPECT_EQ(Pickups(CollectType::Gold).size(), 1u);
}

TEST_F(GatesTest, RowsFiveAndElevenOfTheNewestChapterMarkItsMilestones) {
    struct Case {
        int lastUnlocked, row;
        std::vector<bool> marked;
    };
    // Row 5 marks the first milestone and row 11 the second, and a row in between marks none. In
    // the last case chapter 4 is already unlocked, so chapter 3 is no longer the newest and row 5
    // has no effect.
    const Case cases[] = {{3, 5, {true, false, false}},
                          {3, 11, {false, true, false}},
                          {3, 8, {false, false, false}},
                          {4, 5, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MakeDirector(0, 3, c.lastUnlocked);
        // Levels count from 0: 2 is chapter 3, the same index that is read from listChapter below.
        director->CurrentLevel = 2;
        director->SelectedGate = static_cast<int>(ENextWaveType::Gold);
        director->CurrentWave = c.row;
        director->PayWaveReward();
        std::vector<bool> marked;
        // Loaded again from the store, since the marks must have been saved and not just set in
        // memory.
        const UserData profile = MyUserData::LoadUserData();
        for (const RewardChapterInfo& reward : profile.listChapter[2].ListReward) {
            marked.push_back(reward.isAvaliable);
        }
        EXPECT_EQ(marked, c.marked);
        engine.world().DestroyAll();
        Corvex::HookSlot<SkillOffer>::Uninstall(offer.get());
        Frames(1);
    }
}

// ---- the orbs of the first challenge ----

class CountingOrbs : public Corvex::ExpOrbSpawnerHook {
public:
    bool Exists() const override { return true; }
    void AddExp(rs::GameObject*, const glm::vec3&) override { ++drops; }
    int drops = 0;
};

TEST_F(GatesTest, TheFirstChallengeKeepsAboutOneDropInFive) {
    struct Case {
        MyPlayMode mode;
        int low, high;
    };
    // About a fifth of 10000 is 2000, and the range leaves some space around it. The second
    // challenge is the control: with a drop chance of 1 not a single orb may be missing.
    const Case cases[] = {{MyPlayMode::Challenge1Mode, 1800, 2400},
                          {MyPlayMode::Challenge2Mode, 10000, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The same seed for both cases, so the counts repeat from run to run and do not depend on
        // what was drawn earlier.
        random.Seed(99);
        CountingOrbs orbs;
        Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Install(&orbs);
        PlayModeControl* request = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
        request->_PlayMode = c.mode;
        rs::GameObject* drone = rs::GameObject::Create("Drone");
        drone->SetActive(false);
        Corvex::Unit* template_ = drone->AddComponent<Corvex::Unit>();
        template_->dropObject = rs::GameObject::Create("Orb");
        // Every kill would drop, so any orb that is missing was held back by the play mode and not
        // by chance in the unit.
        template_->dropChance = 1;
        template_->useDropManager = false;
        for (int kill = 0; kill < 10000; ++kill) {
            rs::GameObject* object = ObjectPoolManager::Spawn(drone, glm::vec3(0), glm::quat(1, 0, 0, 0));
            Corvex::Unit* unit = object->GetComponent<Corvex::Unit>();
            // The pool may hand back a unit that was killed before, so it is reset before being
            // destroyed again.
            unit->ResetSpawn();
            unit->Destroyed(nullptr);
        }
        EXPECT_GE(orbs.drops, c.low);
        EXPECT_LE(orbs.drops, c.high);
        // The spawner lives only for this pass of the loop, so the hook must be released first.
        // Clearing the world then removes the request, and the next mode is not mixed with this
        // one.
        Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Uninstall(&orbs);
        engine.world().DestroyAll();
        Frames(1);
    }
}

}  // namespace
}  // namespace run_test
