#pragma once

#include <vector>

#include "core/services/ProboostItem.h"
#include "core/services/UserData.h"
#include "menu/leveltrack/BoostListItem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The level track: one row per account-level milestone, three lanes of gems each, collected once
// a lane when the account level has reached the row. The badge shows while a reached lane waits.
class PopupProBoost : public rs::Component {
    RS_COMPONENT(PopupProBoost, rs::Component)
public:
    enum class Lane { Free = 0, X1 = 1, X2 = 2 };

    rs::Ref<rs::GameObject> PrefabListBoostItem;  // a BoostListItem template
    rs::Ref<rs::RectTransform> WarpListItem;
    rs::Ref<rs::GameObject> NotiProBoost;
    rs::Ref<rs::GameObject> X1BoostButton;
    rs::Ref<rs::GameObject> X2BoostButton;
    rs::Ref<rs::Text> X1TextBoost;
    rs::Ref<rs::Text> X2TextBoost;
    RS_FIELDS(RS_F(PrefabListBoostItem), RS_F(WarpListItem), RS_F(NotiProBoost), RS_F(X1BoostButton),
              RS_F(X2BoostButton), RS_F(X1TextBoost), RS_F(X2TextBoost))

    // The authored rows, read from the shipped file when the popup is created.
    std::vector<ProboostItem> ListBoostData;
    int IsItemReady = 0;
    UserData _userData;
    std::vector<rs::Ref<BoostListItem>> ListRows;

    void BoostItemInit();
    void PriceInit();
    void FirstInit();
    void PurchaseComplete(const std::string& ItemID);
    void FreeCollect(int IDItem);
    void x1Collect(int IDItem);
    void x2Collect(int IDItem);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureRows();
    void ClearRows();
    void BuildRow(const ProboostItem& row, int index, bool reached);
    void Collect(int IDItem, Lane lane);

    bool rowsRead_ = false;
};
