/*
 * Checks the thin wrappers that find the parts of a list entry by the names of its children. Entry
 * builds such an object by hand under a common parent, and a test then wraps it and looks at which
 * parts were found, moved or switched. Components that a wrapper should pick up have to be on the
 * object before the wrapper is constructed.
 */
#include <gtest/gtest.h>

#include "InterfaceFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/ui/UI.h"
#include "progression/ui/UIButton.h"
#include "progression/ui/UIObject.h"
#include "progression/ui/UIPerkItem.h"
#include "progression/ui/UISelectItem.h"

namespace progression_test {
namespace {

using namespace Corvex_UI;

class WidgetTest : public InterfaceTest {
protected:
    // Makes a root with an image and one child per name, in the order given; tests rely on that
    // order when they call GetChild. It hangs the root under parent, so it can be used only after
    // SetUp.
    rs::GameObject* Entry(const std::string& name, const std::vector<std::string>& children) {
        rs::RectTransform* root = Rect(name, parent);
        root->gameObject()->AddComponent<rs::UiImage>();
        for (const std::string& child : children) {
            rs::RectTransform* rect = Rect(child, root->transform());
            // rfind with position 0 is a prefix test: "Text" and "TextAlt2" get a text component,
            // while "Image" or "HoverHighlight" get an image.
            if (child.rfind("Text", 0) == 0) {
                rect->gameObject()->AddComponent<rs::Text>();
            } else {
                rect->gameObject()->AddComponent<rs::UiImage>();
            }
        }
        return root->gameObject();
    }
    void SetUp() override {
        InterfaceTest::SetUp();
        // Stands for the list that holds the entries, so tests can tell an entry's sibling from
        // its child.
        parent = rs::GameObject::Create("List")->transform();
    }
    rs::Transform* parent = nullptr;
};

TEST_F(WidgetTest, PartsAreFoundByChildNames) {
    const UIObject bare(Entry("Bare", {}));
    EXPECT_TRUE(bare.rootObj);
    EXPECT_TRUE(bare.imgRoot);
    // A child that does not exist leaves its reference empty; building the wrapper still succeeds.
    EXPECT_FALSE(bare.imgIcon);
    EXPECT_FALSE(bare.label);

    rs::GameObject* root = Entry("Weapon", {"Image", "Text", "TextAlt", "TextAlt2", "HoverHighlight",
                                            "DisableHighlight", "Highlight"});
    // Added before UIButton is built, so that the wrapper can find it on the root.
    root->AddComponent<rs::Button>();
    UIButton button(root);
    EXPECT_TRUE(button.imgIcon && button.label && button.labelAlt && button.labelAlt2 && button.button);
    // Several names begin alike, so these two checks show that the whole name is matched:
    // "TextAlt2" is not taken for "TextAlt", nor "HoverHighlight" for "Highlight".
    EXPECT_EQ(button.labelAlt2->gameObject()->name(), "TextAlt2");
    EXPECT_EQ(button.imgHighlight->gameObject()->name(), "Highlight");

    button.SetActive(false);
    EXPECT_TRUE(button.imgHoverHighlight->gameObject()->activeSelf()) << "hiding touches no highlight";
    button.SetActive(true);
    // Showing the button again is what clears the hover and disabled highlights, so it comes back
    // in its plain look.
    EXPECT_FALSE(button.imgHoverHighlight->gameObject()->activeSelf());
    EXPECT_FALSE(button.imgDisHighlight->gameObject()->activeSelf());
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(WidgetTest, ClonesSitBesideTheirSource) {
    rs::GameObject* source = Entry("Item", {"Image", "Text"});
    source->transform()->SetLocalPosition({10, 20, 0});
    source->transform()->SetLocalScale({2, 2, 2});
    const UIObject same = UIObject::Clone(source, "", {0, -30, 0});
    const UIObject named = UIObject::Clone(source, "Item2");
    EXPECT_EQ(same.rootObj->name(), "Item");
    EXPECT_EQ(named.rootObj->name(), "Item2");
    EXPECT_EQ(same.rootObj->transform()->parent(), parent);
    // The offset is added to the source's local position: (10, 20) plus (0, -30) gives (10, -10).
    // The source's scale of 2 does not stretch it, which would give -40, and is not copied either.
    EXPECT_EQ(same.rootObj->transform()->localPosition(), glm::vec3(10, -10, 0));
    EXPECT_EQ(same.rootObj->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_NE(same.label.get(), nullptr);
    // Child 1 is the source's "Text". A label pointing there would mean that changing the copy's
    // text also changes the source.
    EXPECT_NE(same.label->gameObject(), source->transform()->GetChild(1)->gameObject())
        << "the copy's own parts";
}

TEST_F(WidgetTest, SelectAndPerkItems) {
    rs::GameObject* select = Entry("Select", {"ImageSelect", "ButtonSelect"});
    // Child 1 is "ButtonSelect". The button goes on the child, not on the root, to show which of
    // the two the item ends up using.
    select->transform()->GetChild(1)->gameObject()->AddComponent<rs::Button>();
    const UISelectItem item(select);
    EXPECT_TRUE(item.selectHighlight);
    EXPECT_EQ(item.button->gameObject(), item.buttonObj.get()) << "the child's button replaces the root's";

    rs::GameObject* perk =
        Entry("Perk", {"SelectHighlight", "PurchasedHighlight", "Connector", "ConnectorBG"});
    const UIPerkItem perkItem(perk);
    EXPECT_FALSE(perkItem.selectHighlight->activeSelf());
    // With both parts present the connector moves under its background, and the background moves
    // out of the item to the list.
    EXPECT_EQ(perkItem.connector->transform()->parent(), perkItem.connectorBG->transform());
    EXPECT_EQ(perkItem.connectorBG->transform()->parent(), parent)
        << "the connector stays put when the item moves";
    EXPECT_FALSE(perkItem.connector->activeSelf());

    // Has a connector but no "ConnectorBG", so the connector must stay a child of the item.
    rs::GameObject* plain = Entry("Plain", {"Connector"});
    const UIPerkItem plainItem(plain);
    EXPECT_EQ(plainItem.connector->transform()->parent(), plain->transform()) << "no pair, nothing moves";
}

TEST_F(WidgetTest, TheCallbackRelaysPointerEvents) {
    UIObject entry(Entry("Entry", {}));
    std::vector<std::string> seen;
    // The exit and up handlers are null. All four events are sent below, yet only enter and down
    // may leave an entry, in that order.
    entry.SetCallback([&seen](rs::GameObject* o) { seen.push_back("enter " + o->name()); }, nullptr,
                      [&seen](rs::GameObject*, int id) { seen.push_back("down " + std::to_string(id)); },
                      nullptr);
    rs::PointerEventData data;
    // An arbitrary id that must come out unchanged in "down 4".
    data.pointerId = 4;
    entry.itemCallback->OnPointerEnter(data);
    entry.itemCallback->OnPointerExit(data);
    entry.itemCallback->OnPointerDown(data);
    entry.itemCallback->OnPointerUp(data);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Entry", "down 4"}));
}

}  // namespace
}  // namespace progression_test
