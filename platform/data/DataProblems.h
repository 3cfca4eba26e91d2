#pragma once

#include <string>
#include <vector>

namespace rs {

// What could not be taken from the authored data files, by file and member. Each problem is
// written to the developer log once, where the game goes on with what it could read, and kept so
// the data check can name every one of them.
class DataProblems {
public:
    struct Problem {
        std::string file;    // the data file's path
        std::string member;  // where in it ("cues[3].volume"); empty for the file as a whole
        std::string reason;
    };

    static void Add(const std::string& file, const std::string& member, const std::string& reason);
    // Every problem since the last Clear, in the order met, each once.
    static std::vector<Problem> All();
    static void Clear();
};

}  // namespace rs
