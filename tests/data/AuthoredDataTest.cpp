#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "TestComponents.h"
#include "platform/data/Assets.h"
#include "platform/data/AuthoredFile.h"
#include "platform/data/DataProblems.h"
#include "platform/runtime/Paths.h"

using datatest::Chapter;
using datatest::TankList;
using datatest::Turret;

namespace {

// A data directory of its own, written file by file.
class AuthoredDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = rs::Paths::dataDir();
        rs::Paths::SetDataDir(data_.path());
        rs::Assets::UnloadAll();
    }
    void TearDown() override {
        rs::Assets::UnloadAll();
        rs::Paths::SetDataDir(saved_);
    }
    std::filesystem::path Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = data_.path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
    // Whether a problem was reported for that file and member with a reason holding that text.
    static bool Reported(const std::filesystem::path& file, const std::string& member,
                         const std::string& reason) {
        for (const rs::DataProblems::Problem& problem : rs::DataProblems::All()) {
            if (problem.file == file.string() && problem.member == member &&
                problem.reason.find(reason) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    static std::string AllReported() {
        std::string all;
        for (const rs::DataProblems::Problem& problem : rs::DataProblems::All()) {
            all += problem.file + " | " + problem.member + " | " + problem.reason + "\n";
        }
        return all;
    }

    TempDir data_;
    std::filesystem::path saved_;
};

TEST_F(AuthoredDataTest, AValueOfTheWrongKindIsReportedByFileAndMemberAndTheRestLoads) {
    const auto file =
        Write("DB_Test/Tanks", R"({"version": "three", "chapters": [{"Id": 2, "IsUnlock": "yes"}]})");
    const TankList* list = rs::Assets::Load<TankList>("DB_Test/Tanks");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->version, 0);
    ASSERT_EQ(list->chapters.size(), 1u);
    EXPECT_EQ(list->chapters[0].Id, 2);
    EXPECT_TRUE(Reported(file, "version", "is not an integer")) << AllReported();
    EXPECT_TRUE(Reported(file, "chapters[0].IsUnlock", "is not true or false")) << AllReported();
    EXPECT_EQ(rs::DataProblems::All().size(), 2u) << AllReported();
}

TEST_F(AuthoredDataTest, ARecordFileOfAnotherKindIsRefusedAndNeverHidesTheRightKind) {
    const auto file = Write("DB_Test/Tanks", R"({"version": 3, "turrets": []})");
    EXPECT_EQ(rs::Assets::Load<Chapter>("DB_Test/Tanks"), nullptr);
    EXPECT_TRUE(Reported(file, "", "none of its members is a field of datatest::Chapter")) << AllReported();
    const TankList* list = rs::Assets::Load<TankList>("DB_Test/Tanks");
    ASSERT_NE(list, nullptr) << "the wrong kind asked for first leaves the path to the right kind";
    EXPECT_EQ(list->version, 3);
    EXPECT_EQ(rs::Assets::Load<Chapter>("DB_Test/Tanks"), nullptr)
        << "nor does the right kind make it loadable";
    EXPECT_EQ(rs::Assets::Load<TankList>("DB_Test/Tanks"), list);
}

TEST_F(AuthoredDataTest, AnEmptyRecordFileLoadsWithItsDefaults) {
    Write("DB_Test/Empty", "{}");
    const Chapter* chapter = rs::Assets::Load<Chapter>("DB_Test/Empty");
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->Id, 0);
    EXPECT_TRUE(rs::DataProblems::All().empty()) << AllReported();
}

TEST_F(AuthoredDataTest, AFileThatCannotBeReadIsReportedOnceByItsReason) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* reason;
    };
    for (const Case& c :
         {Case{"missing", nullptr, "the file is missing"}, Case{"cut short", R"({"Id": )", "malformed JSON"},
          Case{"a list", "[1, 2]", "the top level is not a JSON object"},
          Case{"a template", R"({"template": {}})", "is a template where a record is expected"}}) {
        SCOPED_TRACE(c.name);
        rs::Assets::UnloadAll();
        const std::filesystem::path file =
            c.text ? Write("DB_Test/Chapter", c.text) : data_.path() / "DB_Test/None.json";
        const std::string path = c.text ? "DB_Test/Chapter" : "DB_Test/None";
        EXPECT_EQ(rs::Assets::Load<Chapter>(path), nullptr);
        EXPECT_EQ(rs::Assets::Load<Chapter>(path), nullptr);
        EXPECT_TRUE(Reported(file, "", c.reason)) << AllReported();
        EXPECT_EQ(rs::DataProblems::All().size(), 1u) << "tried again, reported once\n" << AllReported();
    }
}

TEST_F(AuthoredDataTest, TemplateProblemsNameTheFileAndTheMemberAndTheRestIsBuilt) {
    const auto file = Write("Prefab_Test/Tank", R"({"template": {"name": "Tank", "layer": "top",
        "components": [{"type": "NoSuchType"},
                       {"type": "Barrel", "enabled": "no", "fields": {"length": "long", "label": "ok"}},
                       {"type": "Turret", "fields": {"damage": 4, "barrel": {"path": "Nowhere"},
                                                     "shot": {"asset": "Prefab_Test/Missing"}}}],
        "children": [{"name": "Head", "active": 1, "position": {"x": "left", "y": 2}}, 7]}})");
    rs::GameObject* tank = rs::Assets::LoadTemplate("Prefab_Test/Tank");
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->layer(), 0);
    EXPECT_EQ(tank->components().size(), 2u);
    ASSERT_NE(tank->GetComponent<datatest::Barrel>(), nullptr);
    EXPECT_EQ(tank->GetComponent<datatest::Barrel>()->label, "ok");
    EXPECT_EQ(tank->GetComponent<Turret>()->damage, 4);
    rs::Transform* head = tank->transform()->Find("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->localPosition().y, 2);
    const struct {
        const char* member;
        const char* reason;
    } expected[] = {
        {"template.layer", "is not an integer"},
        {"template.components[0].type", "names no known component type"},
        {"template.components[1].enabled", "is not true or false"},
        {"template.components[1].fields.length", "is not a number"},
        {"template.components[2].fields.barrel", "finds nothing of the right kind"},
        {"template.components[2].fields.shot", "finds nothing of the right kind"},
        {"template.children[0].active", "is not true or false"},
        {"template.children[0].position.x", "is not a number"},
        {"template.children[1]", "is not an object"},
    };
    for (const auto& e : expected) {
        EXPECT_TRUE(Reported(file, e.member, e.reason)) << e.member << "\n" << AllReported();
    }
    EXPECT_TRUE(Reported(data_.path() / "Prefab_Test/Missing.json", "", "the file is missing"))
        << AllReported();
}

TEST_F(AuthoredDataTest, AnyRecordReadsFromItsFileThroughTheSamePath) {
    const auto file = Write("Plain", R"({"Id": 4, "Stars": [1, "two", 3]})");
    Chapter chapter;
    ASSERT_TRUE(rs::AuthoredFile::Read(file, chapter));
    EXPECT_EQ(chapter.Id, 4);
    EXPECT_EQ(chapter.Stars, (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(Reported(file, "Stars[1]", "is not an integer")) << AllReported();
    Chapter other;
    EXPECT_FALSE(rs::AuthoredFile::Read(data_.path() / "Absent.json", other));
}

}  // namespace
