#pragma once
// A short message over everything (the dialogs too) for a moment: what the system could not do
// for the player (no mail program, no store page), where a screen has no tips of its own. The
// persistent root installs the presenter; without one the message is only logged.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/services/localization.h"

namespace wf::Toast {

// Shows `term` (a localisation term) with its parameters.
using Presenter = std::function<void(const std::string& term, const eng::LocalizationParams& params)>;
inline Presenter& presenter() {
  static Presenter p;
  return p;
}
// The last message shown (tests).
inline std::string& last() {
  static std::string s;
  return s;
}

inline void Show(const std::string& term, const eng::LocalizationParams& params = {}) {
  eng::log::Info("toast: " + term);
  last() = term;
  if (presenter()) presenter()(term, params);
}

}  // namespace wf::Toast
