#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

class Ability;

// The scene's holder of the player tank's abilities: which one is selected, their cooldowns and
// their launch. Static operations act on the single instance; a second manager removes its own
// component.
class AbilityManager : public rs::Component {
    RS_COMPONENT(AbilityManager, rs::Component)
public:
    static constexpr int kNoSelection = -99;
    static constexpr int kSelected = -1;

    static inline rs::Ref<AbilityManager> instance;
    std::vector<std::shared_ptr<Ability>> abilityList;
    int selectedID = kNoSelection;
    RS_FIELDS(RS_F(selectedID))

    static void SetupAbility(const std::vector<int>& ids, bool takeAll);
    void _SetupAbility(const std::vector<int>& ids, bool takeAll);
    static void Select(int index);
    static void AddAbility(int abilityID, int replaceID = -1);
    void _AddAbility(int abilityID, int replaceID);
    static std::string IsAbilityReady(int index = kSelected);
    std::string _IsAbilityReady(int index) const;
    static void TriggerAbility(int abilityID);
    // Activates at what the pointer shows for aimed kinds, else at the tank, and always charges.
    static void LaunchAbility(Ability& ability);
    static void LaunchAbility(int index = kSelected);
    void _LaunchAbility(int index);

    static Ability* GetSelectedAbility();
    static const std::vector<std::shared_ptr<Ability>>& GetAbilityList();
    static int GetAbilityCount();
    static int GetSelectID();
    static AbilityManager* GetInstance() { return instance.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    int Resolve(int index) const;
    void CountDownCooldowns(float dt) const;
    static void SelectByNumberKeys();
};

}  // namespace Corvex
