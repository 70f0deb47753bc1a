#pragma once
// The transfer code that moves a journey to another install: 10 characters of Crockford's
// base-32 alphabet (digits and capitals without I, L, O and U, so that no two look alike),
// 50 random bits, shown in two groups of five ("7KQ2M-XD4PA").
#include <optional>
#include <string>
#include <string_view>

namespace wf::backup {

inline constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr std::size_t kCodeLength = 10;

// The code as the player reads it: "ABCDE-FGHJK". `code` is a normalised code.
std::string GroupCode(std::string_view code);
// What a player typed, as a code: letters of either case, spaces and dashes anywhere, and the
// look-alikes O, I and L read as 0, 1 and 1. Nothing when it is not a code of the right length.
std::optional<std::string> NormaliseCode(std::string_view typed);
// A code from 10 random bytes (each gives one character; 256 is a multiple of 32).
std::string CodeFromRandomBytes(const unsigned char (&bytes)[kCodeLength]);

}  // namespace wf::backup
