#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"

class SaveQueenControl;

// The home tab's entry to the rescue event: opens and closes the event window (the back key closes
// it too) and hides itself for good once the queen is saved and her reward collected.
class TheQueenBtn : public rs::Component {
    RS_COMPONENT(TheQueenBtn, rs::Component)
public:
    rs::Ref<SaveQueenControl> Parrent;
    rs::Ref<rs::GameObject> TheQueenObject;
    rs::Ref<rs::GameObject> CanVasUi;
    rs::Ref<rs::GameObject> BgQueenUi;
    rs::Ref<rs::Button> OpenBtn;
    rs::Ref<rs::Button> CloseBtn;
    RS_FIELDS(RS_F(Parrent), RS_F(TheQueenObject), RS_F(CanVasUi), RS_F(BgQueenUi), RS_F(OpenBtn),
              RS_F(CloseBtn))

    void QueenClickOpen();
    void QueenClickClose();
    bool windowShown() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowWindow(bool shown);
    bool bound_ = false;
};
