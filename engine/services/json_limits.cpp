/*
 * Measures nesting by running the text through a SAX handler that only counts open arrays and
 * objects, so the handler builds no JSON value.
 */
#include "engine/services/json_limits.h"

namespace eng {

bool JsonDepthWithin(std::string_view text, int maxDepth, bool ignoreComments) {
  struct Depth : nlohmann::json_sax<nlohmann::json> {
    int depth = 0, max = 0;
    bool tooDeep = false;
    bool Open() {
      // With max 2, "[[[" takes depth to 1, 2, then 3, and the third bracket sets the flag.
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
    // Leaves tooDeep alone, so malformed text fails only if it went too deep before the error.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
  } sax;
  sax.max = maxDepth;
  SaxParseJson(text, &sax, ignoreComments);
  // The flag decides, since a syntax error also stops the parse.
  return !sax.tooDeep;
}

}  // namespace eng
