// The world table: complete, consistent and really translated.
#include "tools/levelgen/world.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace wf::levelgen {
namespace {

// Code points of a UTF-8 string (the table is ours, so it is well formed; a bad byte fails).
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length: 110 means 2 bytes, 1110 means 3 and
    // 11110 means 4. Anything else, such as a stray continuation byte, gives 0.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A bad lead byte or a sequence cut off by the end of the string replaces the whole result
    // with one U+FFFD, which callers search for.
    if (n == 0 || i + n > s.size()) return U"\uFFFD";
    // The shifted mask strips the length bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return U"\uFFFD";
      // Each continuation byte adds six bits. The bytes D0 9C give 0x10, then 0x400 + 0x1C =
      // 0x41C, a Cyrillic letter.
      cp = (cp << 6) | (d & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return out;
}

// One character within the inclusive range is enough, so a name may also hold digits, spaces or
// Latin letters.
bool HasScript(const std::string& s, char32_t lo, char32_t hi) {
  for (char32_t c : Decode(s))
    if (c >= lo && c <= hi) return true;
  return false;
}

// These names become parts of paths and urls, so dots, slashes and spaces are refused, and so is
// an empty name. Only country ids may have capitals.
bool SafeName(const std::string& s, bool upperAllowed) {
  if (s.empty()) return false;
  for (char c : s) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
              (upperAllowed && c >= 'A' && c <= 'Z');
    if (!ok) return false;
  }
  return true;
}

TEST(World, TravelsThroughEnoughCountriesStartingWithTheBuiltInFive) {
  const auto& w = World();
  // Stops the test if the table is short, because the first five entries are indexed below.
  ASSERT_GE(w.size(), 50u);
  size_t landmarks = 0;
  for (const auto& c : w) landmarks += c.landmarks.size();
  EXPECT_GE(landmarks, 200u);
  const char* first[] = {"USA", "France", "Italy", "Australia", "Canada"};
  // Position matters: the first kBuiltinCountries entries are the ones that get built-in pictures.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w[static_cast<size_t>(i)].id, first[i]);
  EXPECT_EQ(kBuiltinCountries, 5);
  std::set<std::string> ids;
  for (const auto& c : w) {
    EXPECT_TRUE(SafeName(c.id, true)) << c.id;
    EXPECT_TRUE(ids.insert(c.id).second) << "country twice: " << c.id;
    EXPECT_GE(c.landmarks.size(), 4u) << c.id;
  }
}

TEST(World, EveryNameIsGivenInAllSevenLanguagesAndInTheirScripts) {
  const auto& langs = WorldLanguages();
  ASSERT_EQ(langs, (std::vector<std::string>{"en", "es", "tr", "ru", "pt", "ar", "fa"}));
  // A failed ASSERT inside leaves only this lambda, so the remaining names are still checked.
  auto checkNames = [&](const std::map<std::string, std::string>& names, const std::string& what) {
    EXPECT_EQ(names.size(), 7u) << what;
    for (const auto& lang : langs) {
      auto it = names.find(lang);
      ASSERT_NE(it, names.end()) << what << " has no " << lang << " name";
      const std::string& n = it->second;
      EXPECT_FALSE(n.empty()) << what << " " << lang;
      EXPECT_EQ(Decode(n).find(U'\uFFFD'), std::u32string::npos) << what << " " << lang;
      // Untranslated copies show up as Latin letters where another script belongs.
      if (lang == "ru") {
        EXPECT_TRUE(HasScript(n, 0x0400, 0x04FF)) << what << ": " << n;
      }
      if (lang == "ar" || lang == "fa") {
        EXPECT_TRUE(HasScript(n, 0x0600, 0x06FF)) << what << ": " << n;
      }
    }
  };
  for (const auto& c : World()) {
    checkNames(c.name, c.id);
    for (const auto& l : c.landmarks) checkNames(l.shortName, c.id + "/" + l.file);
  }
}

TEST(World, LandmarksAreDistinctCompleteAndOneInFourIsANightScene) {
  std::set<std::string> files;
  // Names are kept apart by language, so the same spelling in English and Spanish is no clash.
  std::map<std::string, std::set<std::string>> namesByLang;
  size_t total = 0, night = 0;
  for (const auto& c : World()) {
    for (const auto& l : c.landmarks) {
      ++total;
      EXPECT_TRUE(SafeName(l.file, false)) << l.file;
      EXPECT_TRUE(files.insert(l.file).second) << "file twice: " << l.file;
      EXPECT_EQ(l.country, c.id);
      EXPECT_EQ(l.url(), "countries/" + c.id + "/finals/" + l.file + ".jpg");
      EXPECT_TRUE(l.lightType == 1 || l.lightType == 2) << l.file;
      if (l.lightType == 2) ++night;
      for (const auto& [lang, n] : l.shortName)
        EXPECT_TRUE(namesByLang[lang].insert(n).second) << "two landmarks called " << n << " in " << lang;
    }
  }
  // Together the two limits keep night scenes between a fifth and a third of all; 200 landmarks
  // allow 40 to 66. Multiplying avoids the rounding of integer division.
  EXPECT_GE(night * 5, total) << night << " of " << total;
  EXPECT_LE(night * 3, total) << night << " of " << total;
  // Every country has at least one daytime picture.
  for (const auto& c : World()) {
    size_t day = 0;
    for (const auto& l : c.landmarks) day += l.lightType != 2;
    EXPECT_GE(day, 1u) << c.id;
  }
}

}  // namespace
}  // namespace wf::levelgen
