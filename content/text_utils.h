#pragma once
// UTF-8 <-> UTF-16 conversion. The game treats every UTF-16 code unit as one letter; content
// and stored texts are UTF-8. Both directions accept any input: a malformed UTF-8 sequence
// becomes one U+FFFD per offending byte run, an unpaired surrogate becomes U+FFFD.
#include <string>
#include <string_view>

namespace wf::TextUtils {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Appends the UTF-16 form of utf8 to out (no intermediate string).
void AppendUtf16(std::u16string& out, std::string_view utf8);
void AppendUtf8(std::string& out, std::u16string_view utf16);

}  // namespace wf::TextUtils
