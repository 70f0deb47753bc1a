#pragma once
// A test whose real part is missing (PostgreSQL, nginx, an X server, Debian's GeoIP data)
// reports itself skipped, never passed. Where the parts are known to be installed (CI sets
// WF_REQUIRE_PARTS=1, after installing every package of scripts/packages.txt) such a skip is
// a failure instead: a green CI run means the real parts ran.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace wf_test {

inline bool PartsRequired() {
  const char* v = std::getenv("WF_REQUIRE_PARTS");
  return v && *v && std::strcmp(v, "0") != 0;
}

}  // namespace wf_test

// In a test body: skips (or fails, see above) with `why`.
#define WF_SKIP_MISSING_PART(why)                                                       \
  do {                                                                                  \
    if (wf_test::PartsRequired()) FAIL() << "a part CI installs is missing: " << (why); \
    GTEST_SKIP() << (why);                                                              \
  } while (0)
