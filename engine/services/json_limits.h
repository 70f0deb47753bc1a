#pragma once
// Depth limit for JSON documents from outside (settings files, configuration, saved state,
// server answers). The parser itself keeps its own stack, but copying, merging or destroying a
// value walks it recursively: a document nested a few hundred thousand deep ends the process.
// Check a document before it is parsed into a value:
//
//   if (!eng::JsonDepthWithin(text)) { /* refuse it: "nested too deep" */ }
//   nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
//
// A document that is not JSON at all passes the check (its parse reports it).
#include <nlohmann/json.hpp>

#include <string_view>

namespace eng {

inline constexpr int kMaxJsonDepth = 64;

// True when no array or object of `text` lies deeper than `maxDepth` levels.
inline bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth, bool ignoreComments = false) {
  struct Depth : nlohmann::json_sax<nlohmann::json> {
    int depth = 0, max = 0;
    bool tooDeep = false;
    bool Open() {
      if (++depth > max) tooDeep = true;
      return !tooDeep;  // stop reading at once
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return --depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
  } sax;
  sax.max = maxDepth;
  nlohmann::json::sax_parse(text.begin(), text.end(), &sax, nlohmann::json::input_format_t::json, true,
                            ignoreComments);
  return !sax.tooDeep;
}

}  // namespace eng
