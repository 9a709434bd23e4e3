// A hidden window with the renderer, and a small world to draw, for the
// desktop tests (run under Xvfb).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/desktop/Window.h"
#include "platform/engine/GameObject.h"
#include "platform/gl/Frame.h"
#include "platform/gl/Renderer.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widgets.h"
#include "tests/support/TestWorld.h"

struct DesktopFixture : ::testing::Test {
  static constexpr int kWidth = 320, kHeight = 240;

  std::unique_ptr<eng::desktop::Window> window;
  std::unique_ptr<eng::gl::Renderer> renderer;
  TestWorld tw;
  eng::UiEvents ui{tw.w()};

  void SetUp() override {
    eng::desktop::WindowError kind{};
    std::string error;
    window = eng::desktop::Window::Open({"desktop test", kWidth, kHeight, true}, kind, error);
    ASSERT_TRUE(window) << error;
    renderer = eng::gl::Renderer::Create({}, error);
    ASSERT_TRUE(renderer) << error;
    tw.screen.width = kWidth;
    tw.screen.height = kHeight;
  }

  eng::gl::Frame Draw() {
    renderer->Draw(tw.w(), ui, {kWidth, kHeight});
    return eng::gl::ReadFrame(kWidth, kHeight);
  }

  eng::GameObject* Canvas() {
    auto* o = tw.w().CreateObject("Canvas");
    // With a reference resolution equal to the window, one canvas unit is one pixel.
    o->AddComponent<eng::Canvas>()->referenceResolution = {kWidth, kHeight};
    return o;
  }
  // A rect centred at `center` (pixels from the bottom left) of `size`.
  eng::GameObject* Rect(eng::GameObject* parent, const std::string& name, eng::Vec2 center, eng::Vec2 size) {
    auto* o = tw.w().CreateObject(name, &parent->transform());
    auto* r = o->AddComponent<eng::UIRect>();
    // Both anchors sit on the parent's bottom left corner, so the rect does not stretch with its
    // parent and sizeDelta is its full size.
    r->anchorMin = r->anchorMax = {0, 0};
    r->anchoredPosition = center;
    r->sizeDelta = size;
    return o;
  }
};
