/*
 * Checks nesting by streaming the text through a SAX handler that counts open arrays and objects,
 * without building a document.
 */
#include "engine/json/json_limits.h"

namespace eng {

bool JsonDepthWithin(std::string_view text, int maxDepth, bool ignoreComments) {
  struct Depth : JsonSaxAcceptingAll {
    int depth = 0, max = 0;
    bool tooDeep = false;
    bool Open() {
      // With maxDepth 2, "[[1]]" passes, while a third "[" raises depth to 3.
      if (++depth > max) tooDeep = true;
      return !tooDeep;  // stop reading at once
    }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return --depth, true; }
  } sax;
  sax.max = maxDepth;
  SaxParseJson(text, &sax, ignoreComments);
  return !sax.tooDeep;
}

}  // namespace eng
