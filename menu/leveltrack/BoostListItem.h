/*
 * Holds the widgets of one row for PopupProBoost, which fills them in when it builds the row and
 * receives its clicks back through Parrent.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class PopupProBoost;

// One row of the level track: its level and, per lane (free, x1, x2), a button, an amount, a
// check mark and a lock.
class BoostListItem : public rs::Component {
    RS_COMPONENT(BoostListItem, rs::Component)
public:
    // Set by PopupProBoost::BuildRow and left out of RS_FIELDS; while it is empty, clicks do
    // nothing.
    rs::Ref<PopupProBoost> Parrent;
    // Position in the profile's ListProboostItem, counted from 0, not the account level: the first
    // row is 0 even if it opens at level 2.
    int IDItem = 0;
    rs::Ref<rs::Text> LevelTxt;
    rs::Ref<rs::UiImage> LevelBgImage;
    rs::Ref<rs::Button> FreeBtn;
    rs::Ref<rs::Button> x1Btn;
    rs::Ref<rs::Button> x2Btn;
    rs::Ref<rs::Text> Freetxt;
    rs::Ref<rs::Text> x1txt;
    rs::Ref<rs::Text> x2txt;
    rs::Ref<rs::GameObject> FreeCheck;
    rs::Ref<rs::GameObject> x1Check;
    rs::Ref<rs::GameObject> x2Check;
    rs::Ref<rs::GameObject> FreeLock;
    rs::Ref<rs::GameObject> x1Lock;
    rs::Ref<rs::GameObject> x2Lock;
    RS_FIELDS(RS_F(IDItem), RS_F(LevelTxt), RS_F(LevelBgImage), RS_F(FreeBtn), RS_F(x1Btn), RS_F(x2Btn),
              RS_F(Freetxt), RS_F(x1txt), RS_F(x2txt), RS_F(FreeCheck), RS_F(x1Check), RS_F(x2Check),
              RS_F(FreeLock), RS_F(x1Lock), RS_F(x2Lock))

    void FreeBtnClick();
    void x1BtnClick();
    void x2BtnClick();

protected:
    void Start() override;

private:
    static bool Locked(const rs::Ref<rs::GameObject>& lock);
};
