/*
 * Gives the run its owned-item records by passing the request on to GetItemValue.
 */
#include "core/services/GetDataVault.h"

#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "platform/data/SaveStore.h"

std::vector<std::string> GetDataVault::InitListItemData() {
    // The key is tested first, so without an inventory the profile is not loaded at all.
    return rs::SaveStore::Default().HasKey(KeySave::KeyMyListItem) ? LoadListItemString()
                                                                   : std::vector<std::string>{};
}

std::vector<std::string> GetDataVault::LoadListItemString() {
    return GetItemValue::LoadListItemString();
}
