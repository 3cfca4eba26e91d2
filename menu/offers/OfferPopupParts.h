#pragma once

#include <string>

#include "core/services/MyIten.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// What the offer popups share: showing parts that a scene may leave out, the store's price
// texts, the menu's refresh, effects and message window.
class OfferPopupParts {
public:
    static void Show(const rs::Ref<rs::GameObject>& object, bool shown);
    template <class T>
    static void Show(const rs::Ref<T>& part, bool shown) {
        if (part) {
            part->gameObject()->SetActive(shown);
        }
    }
    static void SetText(const rs::Ref<rs::Text>& label, const std::string& text);
    static void SetPicture(const rs::Ref<rs::UiImage>& image, const std::string& sprite);
    // The first price text of the offer among the "Category Banner" products.
    static std::string OfferPrice(const std::string& productId);
    static void RefreshTopBar();
    static void PlayGemFx();
    // In the shop's message window, where the scene has one.
    static void ShowMessage(const std::string& text);
    // The catalogue entry with that ItemUniqueID, none when the catalogue lacks it.
    static const MyIten* Item(int uniqueId);
    // The picture of the catalogue entry with that ItemUniqueID.
    static std::string ItemPicture(int uniqueId);
};
