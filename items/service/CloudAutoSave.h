#pragma once

// Asks the cloud copy of the profile to save when one is due. The cloud copy installs itself in
// Corvex::HookSlot<CloudAutoSave>; until it does, nothing is saved.
class CloudAutoSave {
public:
    virtual ~CloudAutoSave() = default;
    virtual void AutoSaveCheck() {}
};
