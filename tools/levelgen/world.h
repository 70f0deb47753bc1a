#pragma once
// The world the chapters travel through: countries in travel order, each with its landmarks,
// their names in every shipped language and the look of their painted pictures.
#include <map>
#include <string>
#include <vector>

namespace wf::levelgen {

struct LandmarkInfo {
  std::string file;                              // file stem, e.g. "statue_of_liberty"
  std::map<std::string, std::string> shortName;  // by language code, all seven
  int lightType = 1;                             // 2 = dark (night scene), else light
  std::string country;                           // the country id
  std::string url() const;                       // "countries/<Country>/finals/<file>.jpg"
};

struct CountryInfo {
  std::string id;                           // "USA", "France", ... folder name
  std::map<std::string, std::string> name;  // by language code, all seven
  std::vector<LandmarkInfo> landmarks;
};

// All countries in travel order. The first five have their pictures built into the game.
const std::vector<CountryInfo>& World();

// How many of the first countries ship their pictures inside the game.
inline constexpr int kBuiltinCountries = 5;

// The language codes every name is given in.
const std::vector<std::string>& WorldLanguages();

}  // namespace wf::levelgen
