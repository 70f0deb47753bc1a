#pragma once
// Text helpers of the content builder. Words are held as UTF-16 strings: the game treats
// every UTF-16 code unit as one letter, and every alphabet we ship is in the BMP.
#include <optional>
#include <string>
#include <string_view>

namespace wf::levelgen {

// UTF-8 to UTF-16; nullopt for malformed UTF-8 or a code point outside the BMP.
std::optional<std::u16string> Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);

// Letter case, folding and written forms are the game's own (content/spelling.h).

// Writes a file through a temporary name in the same folder and renames it into place, so a
// reader never sees half a file. Throws std::runtime_error naming the file on failure.
void WriteFileAtomic(const std::string& path, std::string_view bytes);
std::string ReadWholeFile(const std::string& path);  // throws naming the file

}  // namespace wf::levelgen
