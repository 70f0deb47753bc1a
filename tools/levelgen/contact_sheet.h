#pragma once
// A contact sheet of the landmark pictures: every picture small, in travel order, each with its
// chapter number and name, on one PNG, to look at them all side by side.
#include <string>
#include <vector>

namespace wf::levelgen {

struct ContactSheetOptions {
  std::string out;                 // the PNG to write
  std::string from;                // a content folder or server root to read the pictures from;
                                   // empty: paint them now
  std::vector<std::string> only;   // landmark names or country ids; empty: all
  int columns = 20;
  int tileWidth = 135;             // the tile height follows the pictures' 9:16
  int threads = 1;
};

// Writes the sheet; returns how many pictures it holds. Throws std::runtime_error on failure
// (a picture that cannot be read, a name in `only` that is no landmark or country).
int WriteContactSheet(const ContactSheetOptions& options);

}  // namespace wf::levelgen
