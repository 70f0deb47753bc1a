/*
 * Loads arbitrary bytes as a translation table and, if that succeeds, translates after switching
 * through the known languages. The same bytes then serve as a template for parameters, whether or
 * not they loaded.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (eng::Localization::LoadTable(text, &error)) {
    for (const auto& lang : eng::Localization::KnownLanguages()) eng::Localization::SetLanguage(lang);
    eng::Localization::Translate("Level {[num]}", {{"num", "1"}});
    eng::Localization::MissingTranslations();
  }
  eng::Localization::ApplyParams(text, {{"num", "7"}, {"", "x"}});
  return 0;
}
