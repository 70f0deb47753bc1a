// A journey's backup from outside. The first byte picks the reader: the packed form (as a
// redemption answer carries it), the JSON inside it, or base64 of the packed form. A backup
// that reads must write back to itself and merge with a journey of its own without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/backup/snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  std::optional<wf::backup::Snapshot> s;
  switch (data[0] % 3) {
    case 0: s = wf::backup::Unpack(input); break;
    case 1: s = wf::backup::FromJson(input); break;
    default:
      if (auto bytes = wf::backup::FromBase64(input)) s = wf::backup::Unpack(*bytes);
      break;
  }
  if (!s) return 0;
  auto again = wf::backup::FromJson(wf::backup::ToJson(*s));
  if (!again || !(*again == *s)) __builtin_trap();
  const wf::backup::Snapshot merged = wf::backup::Merge(*s, *s, {1, 0});
  if (merged.balance < s->balance) __builtin_trap();
  return 0;
}
