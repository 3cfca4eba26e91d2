#pragma once

// The merge screen as far as the inventory tab's badge needs it: whether a merge-all would merge
// something. The merge screen installs itself (Corvex::HookSlot); without it no badge shows.
class MergeReadyHook {
public:
    virtual ~MergeReadyHook() = default;
    virtual bool IsMergeAllReady() { return false; }
};
