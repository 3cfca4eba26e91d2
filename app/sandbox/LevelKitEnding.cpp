/*
 * Listens for the game-over event while enabled, records the outcome and shows the panel.
 */
#include "app/sandbox/LevelKitEnding.h"

#include "core/framework/Arx.h"
#include "platform/runtime/ComponentRegistry.h"
#include "progression/ui/UIGameOver.h"

RS_REGISTER_COMPONENT(LevelKitEnding);

void LevelKitEnding::OnEnable() {
    Corvex::Arx::onGameOverE.Add(this, [this](bool levelWon) {
        ++endings;
        won = levelWon;
        Corvex_UI::UIGameOver::Show(levelWon);
    });
}

void LevelKitEnding::OnDisable() {
    // Removes by the same key Add used, so the captured this is not called after disabling.
    Corvex::Arx::onGameOverE.Remove(this);
}
