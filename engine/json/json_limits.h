#pragma once
// Depth limit for JSON documents from outside (settings files, configuration, saved state,
// server answers). The parser itself keeps its own stack, but copying, merging or destroying a
// value walks it recursively: a document nested a few hundred thousand deep ends the process.
// Check a document before it is parsed into a value:
//
//   if (!eng::JsonDepthWithin(text)) { /* refuse it: "nested too deep" */ }
//   nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
//
// A document that is not JSON at all passes the check (its parse reports it).
#include "engine/json/json.h"

#include <string_view>

namespace eng {

inline constexpr int kMaxJsonDepth = 64;

// True when no array or object of `text` lies deeper than `maxDepth` levels.
bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth, bool ignoreComments = false);

}  // namespace eng
