/*
 * Points the data directory at a copy of the data set while a test runs, then back at the
 * original. A test alters the copy through Edit or Overwrite, then calls Run, which leaves the
 * check's text in out and err.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/services/DataCheck.h"
#include "core_services/StoreFixture.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"

namespace test_support {

// A copy of the shipped data set, so a test can break one file of it and run the data check.
class DataCopyTest : public core_test::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        shipped = rs::Paths::dataDir();
        std::filesystem::copy(shipped, dir / "data", std::filesystem::copy_options::recursive);
        rs::Paths::SetDataDir(dir / "data");
        // Unloaded after the switch, so that assets loaded from the shipped directory do not stand
        // in for the copy's.
        rs::Assets::UnloadAll();
    }
    void TearDown() override {
        rs::Assets::UnloadAll();
        rs::Paths::SetDataDir(shipped);
        SaveDirTest::TearDown();
    }
    int Run() {
        // Emptied first, so a second run in one test does not add to the first one's text.
        out.str("");
        err.str("");
        return DataCheck::Run(out, err);
    }
    std::filesystem::path File(const std::string& file) const { return dir / "data" / file; }
    std::string Read(const std::string& file) const {
        std::ifstream in(File(file), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Overwrite(const std::string& file, const std::string& text) const {
        std::ofstream(File(file), std::ios::binary) << text;
    }
    // A missing file reads as empty text, which parse rejects by throwing, so nothing is written
    // then.
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json document = nlohmann::json::parse(Read(file));
        change(document);
        Overwrite(file, document.dump(2));
    }

    std::filesystem::path shipped;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace test_support
