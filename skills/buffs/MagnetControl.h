#pragma once

#include <string>

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"
#include "run/request/InGameControler.h"

class CollectibleItem;
struct GameSkill;

// The tank's pickup magnet: a pickup touching it is pulled to where the magnet stood at that
// moment and then applied by its kind; experience and coins carry their fractions over.
class MagnetControl : public Corvex::Trigger {
    RS_COMPONENT(MagnetControl, Corvex::Trigger)
public:
    static constexpr float kPullSeconds = 0.35f;

    rs::Ref<InGameControler> Parrent;
    float timer = 0;
    float duration = 0.1f;
    rs::Ref<rs::GameObject> MagnetObject;  // the wider magnet area
    int DemoExp = 0;
    RS_FIELDS(RS_F(Parrent), RS_F(timer), RS_F(duration), RS_F(MagnetObject), RS_F(DemoExp))

    void OnTriggerEnter(rs::Collider& other) override;
    void ItemCollect(CollectibleItem& item);
    void CaculateBonusExp(const CollectibleItem& item);
    void CaculateBonusCoin(const CollectibleItem& item);
    void ActiveMagnet();
    void CheckCollectGameSkill(const GameSkill& gameSkill);
    void ExpCollectOnly(CollectibleItem& item);
    void HandlerDonMatchSkill(const std::string& Message);

    // Starts pulling the pickup to a point over seconds, then hands it to done; whether it started.
    static bool Pull(CollectibleItem& item, const glm::vec3& to, float seconds,
                     std::function<void(CollectibleItem&)> done);

protected:
    void OnEnable() override;

private:
    InGameControler* Run() const;
    static void ResetAmount(CollectibleItem& item);
    void CollectExp(CollectibleItem& item);
};
