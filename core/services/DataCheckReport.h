#pragma once

#include <ostream>
#include <string>
#include <vector>

// What the data check found: each broken rule by file, member and rule, and a line of counts per
// data file that loaded.
class DataCheckReport {
public:
    struct Problem {
        std::string file;    // the data file's path
        std::string member;  // where in it ("AllItemData[6].ItemType"); empty for the file as a whole
        std::string rule;
        std::string detail;  // what is wrong, read after the member
    };

    // The path of the data file of a resource path ("ListData/MyGameData").
    static std::string FileOf(const std::string& resourcePath);

    void Fail(std::string file, std::string member, std::string rule, std::string detail);
    void Count(std::string line);
    const std::vector<Problem>& problems() const { return problems_; }

    // Writes the counts to out and one line per problem to err; 0 when nothing is broken, 1 otherwise.
    int Write(std::ostream& out, std::ostream& err) const;
    static std::string Line(const Problem& problem);

private:
    std::vector<Problem> problems_;
    std::vector<std::string> counts_;
};
