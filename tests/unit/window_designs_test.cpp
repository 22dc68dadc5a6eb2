#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "whole_game/whole_game.h"

namespace varnaga {
namespace {

struct Box {
    int left, top, right, bottom;
};

Box BoxOf(const ControlDesign& c) {
    // A line is drawn from its start by its extent, which may point up or left.
    return {std::min(c.left, c.Right()), std::min(c.top, c.Bottom()), std::max(c.left, c.Right()),
            std::max(c.top, c.Bottom())};
}

const ControlDesign* FindDesign(const WindowDesign& window, std::string_view name) {
    for (const ControlDesign& c : window.controls) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

class WindowDesignTest : public testing::TestWithParam<const WindowDesign*> {};

TEST_P(WindowDesignTest, NamesAreUniqueAndKindsKnown) {
    const WindowDesign& window = *GetParam();
    std::set<std::string> names;
    for (const ControlDesign& c : window.controls) {
        EXPECT_TRUE(names.insert(c.name).second) << window.name << " has two controls named " << c.name;
        EXPECT_GE(static_cast<int>(c.kind), static_cast<int>(ControlKind::Label));
        EXPECT_LE(static_cast<int>(c.kind), static_cast<int>(ControlKind::MenuItem));
        EXPECT_FALSE(std::string(c.name).empty());
    }
}

TEST_P(WindowDesignTest, EveryControlLiesInsideItsWindowOrFrame) {
    const WindowDesign& window = *GetParam();
    for (const ControlDesign& c : window.controls) {
        if (c.kind == ControlKind::MenuItem || c.StoresOnly()) continue;
        Box box = BoxOf(c);
        if (c.parent == nullptr) {
            EXPECT_GE(box.left, 0) << c.name;
            EXPECT_GE(box.top, 0) << c.name;
            EXPECT_LE(box.right, window.width) << c.name << " sticks out of " << window.name;
            EXPECT_LE(box.bottom, window.height) << c.name << " sticks out of " << window.name;
            continue;
        }
        const ControlDesign* frame = FindDesign(window, c.parent);
        ASSERT_NE(frame, nullptr) << c.name << " names a missing parent " << c.parent;
        EXPECT_EQ(frame->kind, ControlKind::Frame) << c.name;
        EXPECT_GE(box.left, 0) << c.name;
        EXPECT_GE(box.top, 0) << c.name;
        EXPECT_LE(box.right, frame->width) << c.name << " sticks out of " << c.parent;
        EXPECT_LE(box.bottom, frame->height) << c.name << " sticks out of " << c.parent;
    }
}

TEST_P(WindowDesignTest, MenuItemsHangFromTheMenuBarOrAMenu) {
    const WindowDesign& window = *GetParam();
    for (const ControlDesign& c : window.controls) {
        if (c.kind != ControlKind::MenuItem || c.parent == nullptr) continue;
        const ControlDesign* menu = FindDesign(window, c.parent);
        ASSERT_NE(menu, nullptr) << c.name;
        EXPECT_EQ(menu->kind, ControlKind::MenuItem) << c.name;
    }
}

TEST_P(WindowDesignTest, PicturesNameTheirDrawingAndOthersNone) {
    for (const ControlDesign& c : GetParam()->controls) {
        EXPECT_EQ(c.kind == ControlKind::Picture, c.picture != nullptr) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowDesignTest, testing::ValuesIn(GameDesigns().begin(), GameDesigns().end()),
                         [](const auto& info) { return std::string(info.param->name); });

TEST(WindowDesignTest, WindowNamesAreUnique) {
    std::set<std::string> names;
    for (const WindowDesign* window : GameDesigns()) EXPECT_TRUE(names.insert(window->name).second) << window->name;
}

}  // namespace
}  // namespace varnaga
