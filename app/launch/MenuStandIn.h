#pragma once

// Until the menu scene is built, "Main Menu" (also reached as "_Screen/Main Menu") is this stand-in:
// it hosts the item service for one frame (the starter equipment of a new profile) and enters a
// fresh "Main Game", so leaving a run starts the next one instead of stopping on its result panel.
// A registered menu scene always takes its place.
class MenuStandIn {
public:
    static constexpr const char* kMenuScene = "Main Menu";
    static constexpr const char* kRunScene = "Main Game";

    // Registers the stand-in under the menu's name unless a menu scene is registered; true when it did.
    static bool RegisterUnlessMenuExists();

private:
    static void Build();
};
