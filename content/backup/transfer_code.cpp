/*
 * Makes transfer codes from random bytes, splits them for display and turns typed text back into
 * the plain ten-character form.
 */
#include "content/backup/transfer_code.h"

namespace wf::backup {

std::string GroupCode(std::string_view code) {
  std::string out(code.substr(0, kCodeLength / 2));
  if (code.size() > kCodeLength / 2) {
    out += '-';
    out += code.substr(kCodeLength / 2);
  }
  return out;
}

std::optional<std::string> NormaliseCode(std::string_view typed) {
  std::string out;
  for (char c : typed) {
    if (c == ' ' || c == '-' || c == '\t') continue;
    // Capitals come first, so that a typed "o" becomes "O" and then "0"; a "U" has no substitute
    // and fails the alphabet check.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    if (kCodeAlphabet.find(c) == std::string_view::npos) return std::nullopt;
    if (out.size() == kCodeLength) return std::nullopt;
    out.push_back(c);
  }
  if (out.size() != kCodeLength) return std::nullopt;
  return out;
}

std::string CodeFromRandomBytes(const unsigned char (&bytes)[kCodeLength]) {
  std::string out;
  // Byte 45 gives 45 % 32 = 13, which is "D".
  for (unsigned char b : bytes) out.push_back(kCodeAlphabet[b % kCodeAlphabet.size()]);
  return out;
}

}  // namespace wf::backup
