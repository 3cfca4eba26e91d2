#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class CashShopControl;

// The shop's chapter-pack card: the selected pack's name, picture, price and rewards, with the
// buttons that page through the unlocked packs. The shop fills it; its buy button asks the store.
class ShopChapterItem : public rs::Component {
    RS_COMPONENT(ShopChapterItem, rs::Component)
public:
    static constexpr const char* kPackTerm = "Txt_ChapterPack";

    rs::Ref<CashShopControl> Parrent;
    std::string ProductID = "o";
    rs::Ref<rs::Text> ChapterPackName;
    rs::Ref<rs::UiImage> BgItem;
    rs::Ref<rs::Text> CurrentPrice;
    rs::Ref<rs::Button> BuyBtn;
    rs::Ref<rs::Button> NextBtn;
    rs::Ref<rs::Button> BackBtn;
    rs::Ref<rs::GameObject> ItemObj;
    rs::Ref<rs::RectTransform> ItemListParrent;
    RS_FIELDS(RS_F(ProductID), RS_F(ChapterPackName), RS_F(BgItem), RS_F(CurrentPrice), RS_F(BuyBtn),
              RS_F(NextBtn), RS_F(BackBtn), RS_F(ItemObj), RS_F(ItemListParrent))

    // The pack name's "ChapterNum" parameter; the name follows a change of language.
    void SetChapterNum(int chapterNum);
    int ChapterNum() const { return chapterNum_; }
    void ClickNextBack(bool IsNext);
    void ClickBuyBtn();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshName();

    int chapterNum_ = 1;
};
