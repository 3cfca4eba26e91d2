#pragma once

#include <string>
#include <vector>

// Reads the owned-item list for the run.
class GetDataVault {
public:
    // The owned item records, or an empty list before the inventory exists ("KeyMyListItem").
    static std::vector<std::string> InitListItemData();
    static std::vector<std::string> LoadListItemString();
};
