#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "run/rooms/EBlackItemType.h"

struct GameSkill;
class BlackMaketItem;

// The merchant room: 1 s after its first frame it sets out a row of stalls in front of the seller,
// two skills, a heal and now and then a chest key, paid from the run's coin tally.
class BlackMaketControl : public rs::Component {
    RS_COMPONENT(BlackMaketControl, rs::Component)
public:
    static constexpr float kLayoutDelay = 1.0f;
    static constexpr float kStallSpacing = 4.5f;
    static constexpr float kStallDepth = 3.0f;  // in front of the seller, along -z
    static constexpr int kRareDraw = 90;        // a draw above this out of 0..99 is the rare case
    static constexpr int kHealPrice = 100;
    static constexpr int kNomalKeyPrice = 200;
    static constexpr int kGoldKeyPrice = 500;

    rs::Ref<rs::GameObject> MaketItemPrefab;  // pooled stall, carries a BlackMaketItem
    std::vector<rs::Ref<rs::GameObject>> _listMaketSell;
    rs::Ref<rs::GameObject> MaketSeller;
    RS_FIELDS(RS_F(MaketItemPrefab), RS_F(_listMaketSell), RS_F(MaketSeller))

    // Where stall index of count stalls stands for a seller at seller.
    static glm::vec3 StallPosition(const glm::vec3& seller, int count, int index);
    static int SkillPrice(int index) { return 150 + 150 * index; }
    void LayoutStalls();
    void CheckCollectGameSkill(const GameSkill& skill) const;
    // The stalls set out, in row order (skill stalls the offer could not fill are missing).
    const std::vector<BlackMaketItem*>& Stalls() const { return stalls_; }

protected:
    void Start() override;

private:
    rs::Routine DelayLayout();
    BlackMaketItem* SetOutStall(const glm::vec3& position, EBlackItemType type, int price);
    std::vector<BlackMaketItem*> stalls_;
};
