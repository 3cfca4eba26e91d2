#include <set>
#include <string>
#include <utility>
#include <vector>

#include "StoreFixture.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/KeyTxt.h"
#include "platform/audio/SoundCatalogue.h"
#include "platform/data/Localization.h"
#include "tools/soundgen/CueList.h"

namespace core_test {
namespace {

class KeyTxtTest : public SaveDirTest {};

TEST_F(KeyTxtTest, EveryItemScreenTermHasAnEnglishText) {
    rs::Localization::Reload();
    rs::Localization::SetLanguageByCode("en");
    const std::vector<std::pair<const char*, const char*>> terms = {
        {KeyTxt::Txt_Max, "Max"},
        {KeyTxt::Txt_Equip, "Equip"},
        {KeyTxt::Txt_Current, "Current"},
        {KeyTxt::Txt_Unquip, "Unequip"},
        {KeyTxt::Txt_Change, "Change"},
        {KeyTxt::Txt_Level, "Level"},
        {KeyTxt::Txt_CONTINUE, "CONTINUE"},
        {KeyTxt::Txt_NOMAL, "Normal"},
        {KeyTxt::Txt_GOOD, "Good"},
        {KeyTxt::Txt_EPIC, "Epic"},
        {KeyTxt::Txt_LEGENDARY, "Legendary"},
        {KeyTxt::Txt_MYTHIC, "Mythic"},
        {KeyTxt::Txt_DIVINE, "Divine"},
    };
    for (const auto& [term, english] : terms) {
        SCOPED_TRACE(term);
        EXPECT_TRUE(rs::Localization::HasTerm(term));
        EXPECT_EQ(rs::Localization::Get(term), english);
    }
}

// Saves already written are found by these entry names, so they never change.
TEST(KeyNames, SaveEntriesAreTheSystemsOwnNames) {
    EXPECT_STREQ(KeySave::KeyMyListItem, "KeyMyListItem");
    EXPECT_STREQ(KeySave::UserData, "UserData");
}

// The game plays cues by KeyAudio's names, the sound generator makes the clips from its own cue
// list, and the catalogue it writes is what the game loads: all three must name the same cues.
TEST(KeyNames, CueNamesAgreeWithTheGeneratorsListAndTheCatalogue) {
    std::set<std::string> gameNames;
    for (const char* name : KeyAudio::AllNames) {
        EXPECT_TRUE(gameNames.insert(name).second) << "KeyAudio names \"" << name << "\" twice";
    }
    std::set<std::string> generated;
    for (const CueSpec& cue : AllCues()) {
        EXPECT_TRUE(generated.insert(cue.cue).second) << "the cue list names \"" << cue.cue << "\" twice";
    }
    EXPECT_EQ(gameNames, generated);

    const rs::SoundCatalogue catalogue = rs::SoundCatalogue::Load(rs::SoundCatalogue::DefaultPath());
    std::set<std::string> catalogued;
    for (const auto& [name, item] : catalogue.items()) {
        catalogued.insert(name);
    }
    EXPECT_EQ(catalogued, generated)
        << "data/sounds is regenerated from the cue list (target generate_sounds)";
    for (const CueSpec& cue : AllCues()) {
        const rs::SoundItem* item = catalogue.Find(cue.cue);
        if (item == nullptr) {
            continue;  // reported above
        }
        SCOPED_TRACE(cue.cue);
        EXPECT_EQ(item->category, cue.category);
        EXPECT_FLOAT_EQ(item->volume, cue.volume);
        EXPECT_EQ(item->loop, cue.loop);
    }
}

}  // namespace
}  // namespace core_test
