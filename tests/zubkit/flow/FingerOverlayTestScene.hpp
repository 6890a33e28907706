#pragma once
// The finger overlay on a fresh world, with the global data asset read from a
// scratch folder in the mode the test asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/flow/FingerOverlay.hpp"
#include "zubkit/toolkit/Data.hpp"

namespace finger_test {

class ScratchData {
 public:
  explicit ScratchData(const char* gameMode) {
    const testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised names
    root_ = std::filesystem::temp_directory_path() / ("deepvein_finger_" + name);
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "resources");
    std::ofstream(root_ / "resources" / "_DataSO.json")
        << R"({"_Templates": {"gameMode": ")" << gameMode << R"("}})";
    engine::Assets::SetRoot(root_);
    Zubkit::_Data_ForReadability::Unload();
  }
  ~ScratchData() {
    engine::Assets::SetRoot({});
    Zubkit::_Data_ForReadability::Unload();
    std::filesystem::remove_all(root_);
  }
  ScratchData(const ScratchData&) = delete;
  ScratchData& operator=(const ScratchData&) = delete;

 private:
  std::filesystem::path root_;
};

// The finger's turn about the screen axis, in degrees.
inline float TiltDegrees(const engine::SceneObject& finger) {
  const engine::Vector3 r = finger.GetTransform().Rotation() * engine::vec3::right;
  return std::atan2(r.y, r.x) * 57.29578f;
}

// What one smoothing step from `degrees` towards `target` gives: the normalised
// blend of the two quaternions about the same axis, worked out by hand.
inline float NlerpStep(float degrees, float target, float t) {
  const float a = degrees * 0.5f * 0.01745329f;
  const float b = target * 0.5f * 0.01745329f;
  const float w = (1.0f - t) * std::cos(a) + t * std::cos(b);
  const float z = (1.0f - t) * std::sin(a) + t * std::sin(b);
  return 2.0f * std::atan2(z, w) * 57.29578f;
}

inline engine::Vector2 ViewPosition(const Zubkit::FingerOverlay::Parts& parts) {
  const engine::Vector3 p = parts.view->GetTransform().Position();
  return {p.x, p.y};
}

}  // namespace finger_test
