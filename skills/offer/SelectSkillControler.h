#pragma once

#include <string>
#include <vector>

#include "core/services/GameSkill.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "run/SkillOffer.h"
#include "skills/offer/BtnSelectSkill.h"

struct MyGameData;

// The run's skill offer: each pending level opens the card popup (the game stops, up to three
// different skills are offered, the chosen one gains a level); it keeps the skills the run owns in
// the active and buff groups, shows them in the popup's and the HUD's slot rows, and is where
// every granted skill passes (a card, an orb, a gate, the merchant). The keys and the pad reach the
// cards as the pointer does, and 1, 2 and 3 pick the first, second and third card.
class SelectSkillControler : public rs::Component {
    RS_COMPONENT(SelectSkillControler, rs::Component)
public:
    static constexpr float kPopupWait = 0.4f;
    static constexpr int kGroupSlots = 5;
    static constexpr int kAllLevel6 = 10;

    static inline rs::Ref<SelectSkillControler> _instance;

    rs::Ref<rs::GameObject> SKillSelectPopup;
    rs::Ref<BtnSelectSkill> _BtnSelectSkill;  // the card template
    rs::Ref<rs::Transform> BtnGroupObj;
    MyGameData* _MyGameData = nullptr;
    rs::Ref<rs::GameObject> BtnReset;
    rs::Ref<rs::GameObject> ResetIcon;
    rs::Ref<rs::GameObject> AdResetIcon;
    rs::Ref<rs::GameObject> ClosePopupBtn;
    rs::Ref<rs::Text> ResetValueTxt;
    rs::Ref<rs::GameObject> SkillCollectItem;  // the skill-orb template
    rs::Ref<rs::GameObject> CollectedSkillSelect;
    std::vector<rs::Ref<rs::UiImage>> UIActiveImages;  // the popup's slot rows
    std::vector<rs::Ref<rs::UiImage>> UIBuffImages;
    std::vector<rs::Ref<rs::Transform>> UIActiveInGame;  // the HUD's slot rows
    std::vector<rs::Ref<rs::Transform>> UIBuffInGame;
    GameSkill* WeaponSkill = nullptr;
    std::vector<GameSkill*> IDSkillSelects;
    std::vector<GameSkill*> ListActiveSkill;
    std::vector<GameSkill*> SelectedActiveSKill;
    std::vector<GameSkill*> SelectedbuffSKill;
    std::vector<GameSkill*> AllReadyGameskill;
    int MaxSkill = 3;
    int MaxActiveSkill = 10;
    int CurrentSkillID = 0;
    int SkillState = 0;  // 0 none full, 1 active group full, 2 buff group full, 3 both
    int ListLv6 = 0;
    rs::Ref<rs::GameObject> WarpSkillChallenge;
    std::vector<int> ListFirstPlayerSkill;  // SkillIDs of the fixed first offer
    bool IsFirstSkillSelect = true;
    RS_FIELDS(RS_F(SKillSelectPopup), RS_F(_BtnSelectSkill), RS_F(BtnGroupObj), RS_F_COPY(_MyGameData),
              RS_F(BtnReset), RS_F(ResetIcon), RS_F(AdResetIcon), RS_F(ClosePopupBtn), RS_F(ResetValueTxt),
              RS_F(SkillCollectItem), RS_F(CollectedSkillSelect), RS_F(UIActiveImages), RS_F(UIBuffImages),
              RS_F(UIActiveInGame), RS_F(UIBuffInGame), RS_F_COPY(WeaponSkill), RS_F_COPY(IDSkillSelects),
              RS_F_COPY(ListActiveSkill), RS_F_COPY(SelectedActiveSKill), RS_F_COPY(SelectedbuffSKill),
              RS_F_COPY(AllReadyGameskill), RS_F(MaxSkill), RS_F(MaxActiveSkill), RS_F(SkillState),
              RS_F(ListLv6), RS_F(WarpSkillChallenge), RS_F(ListFirstPlayerSkill), RS_F(IsFirstSkillSelect))

    void OpenPopup();
    void ClosePopup();
    void MyEventManagerOnChooseSkillEvent(int SkillNum);
    void ResetBtnClick();
    std::vector<GameSkill*> SwitchSkillList(int skillState) const;
    GameSkill* GetGameSkillByOrderID(int OrderID) const;
    GameSkill* GetGameSkillByID(int SkillID) const;
    static std::string GetTxtNum(int Num);
    void AddActiveSkill(GameSkill& gameSkill);

    // Run start.
    void ResetSkillLevel();
    void GetListGameSkillReady();
    std::vector<std::string> LoadListItemString();
    void InitCurrentWeapon();

    // Whether the card popup is up.
    bool PopupShown() const;

    // Draws behind wave rewards, gates, rooms, the merchant and the opening pick; each builds the
    // pool afresh and never draws one skill twice in a call.
    static constexpr float kOrbSideSpread = 4;
    static constexpr float kOrbTowardCamera = 6;
    void GetCollectSkill(int SkillNum);
    void ReleaseGameSkillItem(GameSkill& gameSkill);
    std::vector<GameSkill*> GetListSkillGate(int SelectNum);
    void SpawnSkillByPos(GameSkill& gameSkill, float pos_x, float pos_y, float pos_z);
    void UnspawnListChallengeSkill();
    int SkillSlotAvaliable();
    const std::vector<GameSkill*>& GetListSkillUse() const { return ListActiveSkill; }
    std::vector<GameSkill*> GetFullListSkill() const { return SwitchSkillList(SkillState); }
    GameSkill* CheckMaxLevel(const GameSkill& gameSkill) const;
    // Up to count different skills of the pool, each uniform among those not drawn yet.
    static std::vector<GameSkill*> DrawDistinct(const std::vector<GameSkill*>& pool, int count);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // What the wave director, rooms and merchant see of this controller.
    class OfferHook : public SkillOffer {
    public:
        explicit OfferHook(SelectSkillControler& owner) : owner_(owner) {}
        int SkillState() const override { return owner_.SkillState; }
        std::vector<GameSkill*> SwitchSkillList(int slotState) override {
            return owner_.SwitchSkillList(slotState);
        }
        const std::vector<GameSkill*>& ListActiveSkill() const override { return owner_.ListActiveSkill; }
        const std::vector<GameSkill*>& SelectedActiveSKill() const override {
            return owner_.SelectedActiveSKill;
        }
        const std::vector<GameSkill*>& SelectedbuffSKill() const override { return owner_.SelectedbuffSKill; }
        std::vector<GameSkill*> GetListSkillGate(int count) override {
            return owner_.GetListSkillGate(count);
        }
        void GetCollectSkill(int count) override { owner_.GetCollectSkill(count); }
        void ReleaseGameSkillItem(GameSkill* skill) override {
            if (skill != nullptr) {
                owner_.ReleaseGameSkillItem(*skill);
            }
        }
        void SpawnSkillByPos(GameSkill* skill, const glm::vec3& position) override {
            if (skill != nullptr) {
                owner_.SpawnSkillByPos(*skill, position.x, position.y, position.z);
            }
        }
        void UnspawnListChallengeSkill() override { owner_.UnspawnListChallengeSkill(); }

    private:
        SelectSkillControler& owner_;
    };

    void BindButton(const rs::Ref<rs::GameObject>& object, void (SelectSkillControler::*action)());
    rs::Routine ShowPopupAfterWait();
    void ShowRerollButton();
    void GoBackFromPopup();
    void PickCardByNumberKey();
    void SetRerollLabel(int count);
    void DestroyCards();
    void BuildCards();
    bool ShowFirstOffer(const std::vector<GameSkill*>& pool);
    void FillCard(int ListID, const GameSkill& skill);
    void ShowStars(BtnSelectSkill& card, int level) const;
    void HideSlots();
    void RefreshSlots();
    static void ShowSlot(rs::UiImage* image, const GameSkill& skill);
    static void ShowHudSlot(rs::Transform* frame, const GameSkill& skill);
    static std::string LevelText(const GameSkill& skill);
    bool Owns(int SkillID) const;
    rs::GameObject* TakeOrb(GameSkill& gameSkill, const glm::vec3& position);
    void FitCardsToLevel6();
    int CountLevel6() const;
    void RaiseSkillState();

    OfferHook hook_{*this};
};
