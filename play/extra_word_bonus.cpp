/*
 * Stores a bonus and shows it as a localized number after a plus sign, if a label exists.
 */
#include "play/extra_word_bonus.h"

#include <string>

#include "content/utils.h"

namespace wf {

void ExtraWordBonus::SetValue(int diamonds) {
  value = diamonds;
  if (!counterLabel) return;
  std::string shown(1, '+');
  shown += VersionUtils::GetLocalizedNumber(std::to_string(diamonds));
  counterLabel->text = shown;
}

}  // namespace wf
