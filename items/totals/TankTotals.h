#pragma once

#include <string>
#include <vector>

#include "items/totals/UpDownDmgEffect.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Text.h"

struct MyGameData;

// The menu's totals of tank damage and hit points from the equipped items, the power that follows
// from them, and their on-screen texts with a pulse and rising or falling markers when they change.
class TankTotals : public rs::Component {
    RS_COMPONENT(TankTotals, rs::Component)
public:
    static constexpr float kBareDamage = 3;
    static constexpr float kBareHitPoints = 100;
    static constexpr float kQueenDamage = 50;
    static constexpr float kQueenHitPoints = 300;
    static constexpr float kMarkerRise = 3;
    static constexpr float kMarkerMoveSeconds = 0.7f;
    static constexpr float kMarkerLifeSeconds = 2;
    static constexpr float kMarkerDelaySeconds = 1;
    static constexpr float kNumberRollSeconds = 0.65f;

    struct Totals {
        float damage = kBareDamage;
        float hitPoints = kBareHitPoints;
    };

    static inline rs::Ref<TankTotals> _instance;
    rs::Ref<UpDownDmgEffect> UpEffect;
    rs::Ref<UpDownDmgEffect> DownEffect;
    bool IsPosHave = false;
    float ShowTime = 1;
    float TimeStep = 1;
    float startSceneTime = 0.5f;
    rs::Ref<rs::Transform> UpDamagePos;
    rs::Ref<rs::Transform> TankInfoWarp;
    rs::Ref<rs::Text> TextDamage;
    rs::Ref<rs::Text> TextHP;
    float TotalDmg = 0;
    float TotalHP = 0;
    RS_FIELDS(RS_F(UpEffect), RS_F(DownEffect), RS_F(IsPosHave), RS_F(ShowTime), RS_F(TimeStep),
              RS_F(startSceneTime), RS_F(UpDamagePos), RS_F(TankInfoWarp), RS_F(TextDamage), RS_F(TextHP))

    // The totals of the equipped records of a list: sums in single precision, halves to even, and
    // the rescue reward's flat bonus.
    static Totals Compute(const std::vector<std::string>& list, const MyGameData& data, bool queenReward);
    // Whether the rescue event's reward is held ("QueenReward" stored and true).
    static bool QueenRewardHeld();

    // Recomputes the totals from the stored list and shows them, with the pulse and the markers.
    void InitDamageInfo();
    // The same over a list in hand, so one rebuild reads the stored list once.
    void InitDamageInfo(const std::vector<std::string>& list);
    // The power that follows from a damage and a hit-point total.
    static float Power(float damage, float hitPoints) { return damage * 2 + hitPoints * 0.5f; }
    float GetTotalpow() const { return Power(TotalDmg, TotalHP); }
    float GetTotalDamage() const { return TotalDmg; }
    float GetTotalHP() const { return TotalHP; }
    void ShowUpDownDmgEffect(float oldValue, float newValue, bool isDamage);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Pulse() const;
    void PlaceMarker(float oldValue, float newValue, bool isDamage);
    void RollNumber(rs::Text* text, float oldValue, float newValue) const;
    rs::Routine DelayedMarker(float oldValue, float newValue, bool isDamage);
};
