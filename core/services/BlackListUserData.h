#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Fields.h"

// The built-in block list ("ListData/BlackListUser"): online ids kept out of every arena query.
struct BlackListUserData {
    RS_RECORD(BlackListUserData)
    static constexpr const char* kPath = "ListData/BlackListUser";

    std::vector<std::string> BlackListUser;
    RS_FIELDS(RS_F(BlackListUser))
};
