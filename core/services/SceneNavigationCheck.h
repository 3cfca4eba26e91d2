#pragma once

#include <string>

#include "core/services/DataCheckReport.h"

// The rules of the scene templates under Scenes/: a scene is its template (Scenes/Name.json) and
// every part template in Scenes/Name/. Each builds, and a scene whose templates hold navigation
// agents (on their own objects or in the templates they reference) also declares an active
// navigation surface, or its agents never move.
class SceneNavigationCheck {
public:
    static constexpr const char* kSceneFolder = "Scenes/";

    static void Check(DataCheckReport& report);

private:
    // Where a scene's templates first meet an agent: the file, the member and the template holding it.
    struct AgentSite {
        std::string file;
        std::string member;
        std::string holder;
    };

    class Walk;
};
