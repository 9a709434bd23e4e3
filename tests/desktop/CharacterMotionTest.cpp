// Characters move their bodies on screen: the unicorn seen from the side,
// two frames apart, checked where its legs are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "content/CharacterClips.h"
#include "content/UnicornModel.h"
#include "platform/anim/Animator.h"
#include "platform/render/Render.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/CasePrint.h"

namespace {

struct MotionCase {
  const char* name;
  float inputMagnitude;
  int minChanged, maxChanged;  // pixels of the legs' band that differ between the frames
};

void PrintTo(const MotionCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "input", c.inputMagnitude);
}

class LegsOnScreen : public DesktopFixture, public ::testing::WithParamInterface<MotionCase> {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // From the unicorn's right, looking across it; it faces +z, to the right
    // of the picture.
    auto* cam = tw.w().CreateObject("Camera");
    cam->transform().SetPosition({5, 1.1f, 0});
    cam->transform().SetEulerAngles({0, -90, 0});
    camera = cam->AddComponent<eng::Camera>();
    camera->backgroundColor = {0.2f, 0.3f, 0.5f, 1};
    tw.w().CreateObject("Sun")->AddComponent<eng::Light>();
    unicorn = tw.w().CreateObject("Unicorn");
    BuildPlainUnicorn(*unicorn);
    anim = unicorn->AddComponent<eng::Animator>();
    anim->AddState("Idle", 1);
    anim->AddState("Run", 0.6f);
    anim->AddTransition({"Idle", "Run", "InputMagnitude", eng::AnimCondition::Greater, 0.1f});
    AnimateStates(*anim);
  }

  // The band the legs are drawn in: knee height down to the ground, along
  // the whole body.
  eng::Rect LegBand() const {
    const eng::Vec3 a = camera->WorldToScreenPoint({0, 0, -1.2f}), b = camera->WorldToScreenPoint({0, 0.55f, 1.2f});
    return {{std::max(0.0f, std::min(a.x, b.x)), std::max(0.0f, std::min(a.y, b.y))},
            {std::min<float>(kWidth, std::max(a.x, b.x)), std::min<float>(kHeight, std::max(a.y, b.y))}};
  }

  eng::Camera* camera = nullptr;
  eng::GameObject* unicorn = nullptr;
  eng::Animator* anim = nullptr;
};

int Changed(const eng::gl::Frame& a, const eng::gl::Frame& b, const eng::Rect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
    for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
      if (std::memcmp(a.at(x, y), b.at(x, y), 3) != 0) ++n;
  return n;
}

TEST_P(LegsOnScreen, TheLegsMoveOnlyWhileTheUnicornRuns) {
  const MotionCase& c = GetParam();
  anim->SetFloat("InputMagnitude", c.inputMagnitude);
  tw.Seconds(0.5);  // past the cross-fade into the gait
  const eng::gl::Frame before = Draw();
  tw.Frames(8);  // about a quarter of a gallop's stride
  const eng::gl::Frame after = Draw();
  const eng::Rect band = LegBand();
  ASSERT_GT(band.size().x * band.size().y, 1000) << "the legs are off the picture";
  const int changed = Changed(before, after, band);
  EXPECT_GE(changed, c.minChanged);
  EXPECT_LE(changed, c.maxChanged);
}

// Standing, only breathing moves the body; the legs' band stays nearly the
// same.
INSTANTIATE_TEST_SUITE_P(Clip, LegsOnScreen,
                         ::testing::Values(MotionCase{"gallop", 1, 400, 1 << 20}, MotionCase{"standing", 0, 0, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
