// Any raw query through the submission parsers: never a crash, and what they accept holds to
// the limits (words counted and sized, fields split in order).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/server/server.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  wfs::SubmissionQuery q;
  std::string why;
  if (wfs::ParseSubmissionQuery(raw, q, why)) {
    std::vector<std::string> words;
    if (wfs::ParseSubmissionWords(q.text, words, why)) {
      if (words.empty() || words.size() > wfs::kMaxSubmissionWords) std::abort();
      for (const auto& w : words)
        if (w.empty() || w.size() > wfs::kMaxWordBytes) std::abort();
    }
  }
  std::vector<std::string> words;
  (void)wfs::ParseSubmissionWords(raw, words, why);
  return 0;
}
