/*
 * Gives engine tests a component that appends each lifecycle call to one string list held in a
 * function-local static, so every source file including it sees the same journal, and a fixture
 * that starts each test with an empty world and an empty journal.
 */
#pragma once
// A component that writes its lifecycle calls into a shared journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace enginetest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public eng::Component {
 public:
  explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
  std::string id_;
  int updates = 0;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { Journal().push_back(id_ + "." + what); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset comes before the clear because destroying leftover Recorders writes OnDestroy entries.
    eng::Engine::Reset();
    Journal().clear();
  }
  void TearDown() override { eng::Engine::Reset(); }
  static constexpr float kDt = 0.02f;
};

}  // namespace enginetest
