/*
 * Maps currency and resource tags to sprite names and looks those names up in the interface atlas.
 * The two Get methods go through the matching name method, so a name and its picture cannot
 * disagree. Awake and OnDestroy keep _instant pointing at the live hub.
 */
#include "menu/topbar/MySpriteHub.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/SpriteAtlas.h"

RS_REGISTER_COMPONENT(MySpriteHub);

void MySpriteHub::Awake() {
    _instant = this;
}

void MySpriteHub::OnDestroy() {
    if (_instant.get() == this) {
        _instant = nullptr;
    }
}

// The names are returned by reference to the hub's own fields. Energy and random resources have no
// picture of their own and share the gun resource's, as does a value outside the cases.
const std::string& MySpriteHub::MoneySpriteName(ETagMoney id) const {
    switch (id) {
        case ETagMoney::coins:
            return GoldSprite;
        case ETagMoney::gems:
            return GemSprite;
        case ETagMoney::keynomal:
            return NomalKeySprite;
        case ETagMoney::keyvip:
            return VipkeySprite;
        case ETagMoney::queenkey:
        // The lock slot shows the queen key's picture.
        case ETagMoney::lockslot:
            return QueenkeySprite;
        case ETagMoney::energy:
        case ETagMoney::resrandom:
            break;
    }
    return ResGunSprite;
}

// With no default label, compilers that warn about unhandled enumerators can point out a new
// resource that lacks a case.
const std::string& MySpriteHub::ResSpriteName(EtagResource id) const {
    switch (id) {
        case EtagResource::rescore:
            return ResCoreSprite;
        case EtagResource::resgear:
            return ResGearSprite;
        case EtagResource::resshield:
            return ResShieldSprite;
        case EtagResource::resenergy:
            return ResEnergySprite;
        case EtagResource::resaccelerator:
            return ResAcceleratorSprite;
        case EtagResource::resgun:
            break;
    }
    return ResGunSprite;
}

// Null when the atlas has no sprite of that name.
const rs::Sprite* MySpriteHub::GetMoneySpriteByEnum(ETagMoney id) const {
    return rs::SpriteAtlas::Find(MoneySpriteName(id));
}

const rs::Sprite* MySpriteHub::GetResSpriteByEnum(EtagResource id) const {
    return rs::SpriteAtlas::Find(ResSpriteName(id));
}
