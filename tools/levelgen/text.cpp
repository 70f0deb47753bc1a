/*
 * Converts text between UTF-8 and UTF-16 and moves whole files to and from disk. Bad text comes
 * back as an empty optional, while failed reads and writes throw std::runtime_error with the path.
 */
#include "tools/levelgen/text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wf::levelgen {

// Strict: one broken sequence rejects the whole text, while empty input gives an empty string. The
// bytes C3 A9 give 3 << 6 | 0x29 = 0xE9.
std::optional<std::u16string> Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    size_t n;
    if (c < 0x80) {
      cp = c;
      n = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      n = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      n = 3;
    } else {
      return std::nullopt;  // 4-byte sequences are outside the BMP; anything else is broken
    }
    // A sequence cut off at the end must be caught before its bytes are read.
    if (i + n > s.size()) return std::nullopt;
    for (size_t k = 1; k < n; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Refuses characters written longer than needed, such as C0 80 for zero, and surrogate halves,
    // which are no characters.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (cp >= 0xD800 && cp <= 0xDFFF))
      return std::nullopt;
    out.push_back(static_cast<char16_t>(cp));
    i += n;
  }
  return out;
}

// Each unit is encoded by itself, which suits what Utf8ToUtf16 returns, as that holds no
// surrogates. 0x20AC becomes E2 82 AC.
std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size() * 2);
  for (char16_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  fs::path p(path);
  // A bare file name has no parent to create.
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  fs::path tmp = p;
  // The temporary file lies beside the target, so the rename stays within one directory and
  // readers never see a half-written file.
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out now, so that a full disk shows in the check below, before the old
    // file is replaced.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(tmp, ec);
      throw std::runtime_error("cannot write " + tmp.string());
    }
  }
  std::error_code ec;
  fs::rename(tmp, p, ec);
  if (ec) {
    fs::remove(tmp, ec);
    throw std::runtime_error("cannot write " + path);
  }
}

// Binary mode keeps the bytes as they are. An empty file gives an empty string, as the state of ss
// isn't checked.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path + " (is it installed?)");
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return ss.str();
}

}  // namespace wf::levelgen
