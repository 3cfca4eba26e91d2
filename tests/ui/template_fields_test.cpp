/*
 * Builds one object from a JSON template and checks that nested records, a layout's padding and a
 * button's tints, take the members the template names and keep their defaults for the rest.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/data/TemplateBuilder.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace rs::test {
namespace {

// Value records inside interface components (padding, tints) are read from templates.
TEST(UiTemplateFields, PaddingAndTintsAreReadFromATemplate) {
    Engine engine;
    const nlohmann::json node = nlohmann::json::parse(R"({
        "name": "Row",
        "components": [
            {"type": "HorizontalLayoutGroup", "fields": {"padding": {"left": 4, "top": 2.5}}},
            {"type": "Button", "fields": {"colors": {"pressedColor": {"x": 1, "y": 0, "z": 0.5, "w": 1}}}}
        ]})");
    // The builder creates the row inside the engine's world, so the engine has to be made first
    // and outlive the checks.
    TemplateBuilder builder(engine.world(), "test/Row");
    const GameObject* row = builder.Build(node);
    ASSERT_NE(row, nullptr);
    const auto* layout = row->GetComponent<HorizontalLayoutGroup>();
    const auto* button = row->GetComponent<Button>();
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(layout->padding.left, 4);
    EXPECT_FLOAT_EQ(layout->padding.top, 2.5f);
    EXPECT_FLOAT_EQ(layout->padding.right, 0) << "an absent member keeps its default";
    // A tint is written as an object with x, y, z and w, which fill the vector in that order: z
    // 0.5 ends up as the third component.
    EXPECT_EQ(button->colors.pressedColor, glm::vec4(1, 0, 0.5f, 1));
    EXPECT_EQ(button->colors.normalColor, glm::vec4(1)) << "an absent member keeps its default";
}

}  // namespace
}  // namespace rs::test
