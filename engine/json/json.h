#pragma once
// nlohmann::json for the whole project: include this instead of <nlohmann/json.hpp>. The
// library's reader and writer (lexer, parser, document builders, serializer) are compiled once,
// in json.cpp, instead of again in every file that reads or writes a document; under the
// sanitizers they were most of such a file's compile time.
//
// Covered are nlohmann::json and the inputs the code reads from: a std::string, a character
// range (string_view, char pointers) and a stream. Other inputs, custom SAX handlers and
// ordered_json still work; those are compiled where they are used, as before.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#define WF_JSON_READER(KEYWORD, J, INPUT)                                                     \
  KEYWORD template class nlohmann::detail::lexer<J, INPUT>;                                   \
  KEYWORD template class nlohmann::detail::parser<J, INPUT>;                                  \
  KEYWORD template bool nlohmann::detail::parser<J, INPUT>::sax_parse_internal(               \
      nlohmann::detail::json_sax_dom_parser<J>*);                                             \
  KEYWORD template bool nlohmann::detail::parser<J, INPUT>::sax_parse_internal(               \
      nlohmann::detail::json_sax_dom_callback_parser<J>*);

#define WF_JSON_TEMPLATES(KEYWORD, J)                                                         \
  KEYWORD template class nlohmann::detail::serializer<J>;                                     \
  KEYWORD template class nlohmann::detail::json_sax_dom_parser<J>;                            \
  KEYWORD template class nlohmann::detail::json_sax_dom_callback_parser<J>;                   \
  WF_JSON_READER(KEYWORD, J, nlohmann::detail::iterator_input_adapter<std::string::const_iterator>) \
  WF_JSON_READER(KEYWORD, J, nlohmann::detail::iterator_input_adapter<const char*>)           \
  WF_JSON_READER(KEYWORD, J, nlohmann::detail::input_stream_adapter)

WF_JSON_TEMPLATES(extern, nlohmann::json)

namespace eng {

// A SAX handler that takes every value and stops at the first error: a base for handlers
// that watch only a few events (the nesting depth, where an error stands).
struct JsonSaxAcceptingAll : nlohmann::json_sax<nlohmann::json> {
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

// Feeds a JSON text to a SAX handler, as nlohmann::json::sax_parse does with
// input_format_t::json and strict checking, without also compiling in the readers of the
// binary formats that sax_parse can read.
template <typename Sax>
bool SaxParseJson(std::string_view text, Sax* sax, bool ignoreComments = false) {
  using Input = nlohmann::detail::iterator_input_adapter<const char*>;
  return nlohmann::detail::parser<nlohmann::json, Input>(
             nlohmann::detail::input_adapter(text.data(), text.data() + text.size()), nullptr,
             /*allow_exceptions_=*/true, ignoreComments)
      .sax_parse(sax, /*strict=*/true);
}

}  // namespace eng
