#pragma once

#include <string>

#include "core/framework/db/Weapon.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/PlayerProgression.h"
#include "progression/ui/UIButton.h"

namespace Corvex_UI {

// The tank's state during a run: level timer, lives, hit-point and energy bars with their numbers,
// the experience bar and level, the weapon and alternate-fire buttons and a counting score.
class UIHUD : public rs::Component {
    RS_COMPONENT(UIHUD, rs::Component)
public:
    static constexpr float kMinExpBar = 0.01f;

    rs::Ref<rs::Text> lbScore;
    rs::Ref<rs::Text> lbTimer;
    rs::Ref<rs::Text> lbRespawnCount;
    rs::Ref<rs::Text> lbHP;
    rs::Ref<rs::Text> lbEnergy;
    rs::Ref<rs::Slider> sliderHPBar;
    rs::Ref<rs::Slider> sliderEnergyBar;
    rs::Ref<rs::Slider> sliderExpBar;
    rs::Ref<rs::Text> LevelText;
    rs::Ref<Corvex_Progression::PlayerProgression> playerProgress;
    float hitPointFull = 0;
    rs::Ref<rs::GameObject> weaponButtonObj;
    rs::Ref<rs::GameObject> altFireButtonObj;
    UIButton uiButtonWeapon;
    UIButton uiButtonAltFire;
    rs::Ref<rs::GameObject> abilityButtonObj;
    int credit = 0;
    int score = 0;
    float minUpdateSpeed = 0.05f;
    float updateSpeed = 0;
    bool reloading = false;
    RS_FIELDS(RS_F(lbScore), RS_F(lbTimer), RS_F(lbRespawnCount), RS_F(lbHP), RS_F(lbEnergy),
              RS_F(sliderHPBar), RS_F(sliderEnergyBar), RS_F(sliderExpBar), RS_F(LevelText),
              RS_F(weaponButtonObj), RS_F(altFireButtonObj), RS_F(abilityButtonObj), RS_F(minUpdateSpeed))

    void OnPlayerRespawn();
    void OnSwitchWeapon(Corvex::Weapon* weapon);
    void OnReloading();

    // "Time Left: m:ss" of the remaining level time.
    static std::string TimerText(float remaining);
    // The shortest text that reads back as the same float (100 gives "100").
    static std::string FloatText(float value);
    // A clip or ammunition count, "∞" when negative.
    static std::string CountText(int count);
    static std::string WeaponCountText(const Corvex::UnitPlayer& tank);
    static int ShownScore();
    // One decimal and "s" while above 0, else empty.
    static std::string CooldownText(float seconds);
    // One frame of a counter closing on its target.
    int CountToward(int counter, int target);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    rs::Routine ReloadRoutine();
    void TakeProgression();
    void UpdateWeaponLabel(const Corvex::UnitPlayer& tank) const;
    void UpdateAltFire(const Corvex::UnitPlayer& tank) const;
};

}  // namespace Corvex_UI
