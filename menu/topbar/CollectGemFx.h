#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

// The menu's reward effects, bursts of the reward's picture: each call shows its effect and plays
// it from the start. A played effect stays shown until something hides it.
class CollectGemFx : public rs::Component {
    RS_COMPONENT(CollectGemFx, rs::Component)
public:
    static constexpr float kDisableDelay = 1.5f;
    static inline rs::Ref<CollectGemFx> _instant;

    rs::Ref<rs::GameObject> GemFx;
    rs::Ref<rs::GameObject> GoldFx;
    rs::Ref<rs::GameObject> KeyVipFx;
    rs::Ref<rs::GameObject> KeyNomalFx;
    rs::Ref<rs::GameObject> AllRewardFx;
    RS_FIELDS(RS_F(GemFx), RS_F(GoldFx), RS_F(KeyVipFx), RS_F(KeyNomalFx), RS_F(AllRewardFx))

    void ShowGemFx() { Show(GemFx); }
    void ShowGoldFx() { Show(GoldFx); }
    void ShowKeyVipFx() { Show(KeyVipFx); }
    void ShowKeyNFx() { Show(KeyNomalFx); }
    void ShowAllFx() { Show(AllRewardFx); }
    // Hides the gem and gold effects 1.5 s after it starts.
    rs::Routine DelayDisableFx();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Show(const rs::Ref<rs::GameObject>& effect);
};
