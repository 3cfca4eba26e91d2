#pragma once

// The merge screen as far as the equipment tab needs it: whether a merge-all would merge something
// (the tab's badge) and opening it (the tab's merge button). The merge screen installs itself
// (Corvex::HookSlot); without it no badge shows and the button opens nothing.
class MergeScreenHook {
public:
    virtual ~MergeScreenHook() = default;
    virtual bool IsMergeAllReady() { return false; }
    virtual void EnableMerge() {}
};
