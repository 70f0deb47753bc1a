// The content check tool on small folders: a good one passes, each fault stops with its message.
#include "tools/levelgen/checks.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/services/images.h"
#include "tests/levelgen_world/test_dir.h"
#include "tools/levelgen/world.h"

namespace wf::levelgen {
namespace {

namespace fs = std::filesystem;

// Writes small content folders to disk, damages them in one way per case, and compares the outcome
// of the check tool with what is expected. Fixture writes the good tree, a test changes it, and
// only then does Run or RunContentChecks read it. Run lets exceptions out, and MessageOf turns
// them into text, while RunContentChecks gives an exit code and prints to stderr. The clean-up
// tests use the same tree, but CleanUPCountries rewrites it in place, so no two tests may share a
// folder.
std::vector<std::uint8_t> Jpeg(int w, int h) {
  auto px = eng::Pixels::Make(w, h);
  // Four bytes per pixel, with alpha at 255. A flat colour will do because these tests turn on
  // size, file name and whether the bytes decode, not on what is shown.
  for (size_t i = 0; i < px.rgba.size(); i += 4) {
    px.rgba[i] = 90;
    px.rgba[i + 1] = 150;
    px.rgba[i + 2] = 220;
    px.rgba[i + 3] = 255;
  }
  return *eng::Images::EncodeJpeg(px, 80);
}

const std::vector<std::uint8_t>& GoodJpeg() {
  // Encoded once per process, as a default Fixture writes it 112 times (23 x 4 server pictures and
  // 5 x 4 built-in ones). Sharing the bytes also makes each built-in copy identical to its server
  // picture, which RunContentChecks needs in order to pass.
  static const auto bytes = Jpeg(1080, 1920);
  return bytes;
}

void Write(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(p.parent_path());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a check can read it. An existing file is truncated, which is how cases replace a good
  // picture.
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<std::streamsize>(bytes.size()));
}
void WriteText(const fs::path& p, const std::string& text) {
  Write(p, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::string> Ids(int n) {
  std::vector<std::string> ids;
  for (const auto& c : World()) ids.push_back(c.id);
  // Cuts the table's ids down to the first n, or pads with empty strings that the loop below turns
  // into names such as Extra22 for index 22. The built-in countries stay in front because the
  // table starts with them.
  ids.resize(static_cast<size_t>(n), "");
  for (int i = 0; i < n; ++i)
    if (ids[static_cast<size_t>(i)].empty()) ids[static_cast<size_t>(i)] = "Extra" + std::to_string(i);
  return ids;
}

// A small good content folder: 5 built-in countries with 4 pictures, 23 server countries with
// 4 pictures and 4 previews each, and the order file.
struct Fixture {
  // RunContentChecks takes root and must find the other two below it; TestRunner is given builtin
  // and statics directly.
  fs::path root, builtin, statics;
  explicit Fixture(const fs::path& dir, int serverCountries = 23)
      : root(dir), builtin(dir / "assets"), statics(dir / "server" / "statics") {
    const auto ids = Ids(serverCountries);
    std::string order = "[";
    for (size_t c = 0; c < ids.size(); ++c) {
      for (int l = 0; l < 4; ++l) {
        const std::string stem = "place" + std::to_string(l);
        Write(statics / "countries" / ids[c] / "finals" / (stem + ".jpg"), GoodJpeg());
        // The preview is plain text under a .png name. The good folder passes with it, so a
        // preview here needs only to exist.
        WriteText(statics / "countries" / ids[c] / "finals" / (stem + ".png"), "preview");
        // Built-in copies hold JPEG bytes under a .txt name, and only the first five ids get them.
        if (c < 5) Write(builtin / "countries" / ids[c] / "finals" / (stem + ".txt"), GoodJpeg());
      }
      // The comma goes before every entry but the first, giving ["USA","France" and so on, closed
      // by the bracket added below.
      order += (c ? ",\"" : "\"") + ids[c] + "\"";
    }
    WriteText(statics / "countries" / "order.json", order + "]");
  }
  fs::path BuiltinFinals(const std::string& id) const { return builtin / "countries" / id / "finals"; }
  fs::path ServerFinals(const std::string& id) const { return statics / "countries" / id / "finals"; }
  void Run() const { TestRunner(builtin.string(), statics.string()); }
};

// Success and failure both become text, so one comparison covers them and a failing test shows the
// message it got.
std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ContentChecks, AGoodFolderPassesAndSaysSo) {
  Fixture f(testing::FreshDir("good"));
  eng::log::Capture log;
  EXPECT_EQ(MessageOf([&] { f.Run(); }), "(no error)");
  EXPECT_TRUE(log.Contains("Server files are okay"));
  EXPECT_TRUE(log.Contains("Test finished successfully"));
  // The same folder through the command's entry point, which reports success as 0 instead of by
  // returning without an exception.
  EXPECT_EQ(RunContentChecks(f.root.string()), 0);
}

TEST(ContentChecks, EachFaultStopsWithItsMessage) {
  struct Case {
    // Also used as the scratch folder's name, so it must be valid in a path.
    const char* name;
    std::function<void(const Fixture&)> breakIt;
    // A function rather than a string, since some messages contain full paths that are known only
    // once the fixture exists.
    std::function<std::string(const Fixture&)> message;
    bool printed = false;
  };
  // Wraps a constant message. The inner lambda copies m because it outlives this call.
  auto fixed = [](std::string m) { return [m](const Fixture&) { return m; }; };
  // Each case brings in one fault and leaves the rest good, so another check cannot answer first.
  // Renaming Canada to Spain, for example, keeps the count at five, so it is the missing name that
  // gets reported.
  const Case cases[] = {
      {"builtin_country_missing", [](const Fixture& f) { fs::remove_all(f.builtin / "countries" / "Canada"); },
       fixed("number of countries is not okay"), true},
      {"builtin_country_extra", [](const Fixture& f) { fs::create_directories(f.builtin / "countries" / "Spain"); },
       fixed("number of countries is not okay")},
      {"builtin_country_swapped",
       [](const Fixture& f) { fs::rename(f.builtin / "countries" / "Canada", f.builtin / "countries" / "Spain"); },
       [](const Fixture& f) { return "country folder missing: " + (f.builtin / "countries" / "Canada").string(); }},
      {"builtin_too_few",
       [](const Fixture& f) {
         // One picture goes and two other files come, so the folder has five entries but only
         // three pictures. The fault is found only if .meta and .DS_Store files are left out of
         // the count.
         fs::remove(f.BuiltinFinals("Italy") / "place3.txt");
         WriteText(f.BuiltinFinals("Italy") / "place3.txt.meta", "meta");
         WriteText(f.BuiltinFinals("Italy") / ".DS_Store", "x");
       },
       fixed("too few files")},
      {"builtin_wrong_suffix",
       [](const Fixture& f) { fs::rename(f.BuiltinFinals("USA") / "place1.txt", f.BuiltinFinals("USA") / "place1.jpg"); },
       fixed("files should end with .txt prefix")},
      {"builtin_not_an_image", [](const Fixture& f) { WriteText(f.BuiltinFinals("France") / "place2.txt", "not a picture"); },
       fixed("sprite became null")},
      {"builtin_wrong_size", [](const Fixture& f) { Write(f.BuiltinFinals("Australia") / "place0.txt", Jpeg(1080, 1900)); },
       fixed("sprite doesn't have correct size")},
      {"server_too_few_countries",
       [](const Fixture& f) { fs::remove_all(f.statics / "countries" / Ids(23)[22]); },
       fixed("number of countries is small")},
      {"server_order_short",
       [](const Fixture& f) {
         // Lists 22 of the 23 countries while all the folders stay, so the two counts differ.
         auto ids = Ids(23);
         std::string order = "[";
         for (size_t i = 0; i + 1 < ids.size(); ++i) order += (i ? ",\"" : "\"") + ids[i] + "\"";
         WriteText(f.statics / "countries" / "order.json", order + "]");
       },
       fixed("order file doesn't match with countries")},
      {"server_order_names_another_country",
       [](const Fixture& f) {
         // Here the counts still agree at 23, and only comparing the names shows the mismatch.
         fs::rename(f.statics / "countries" / Ids(23)[22], f.statics / "countries" / "Atlantis");
       },
       fixed("order file doesn't match with countries")},
      {"server_order_broken", [](const Fixture& f) { WriteText(f.statics / "countries" / "order.json", "[\"USA\","); },
       fixed("order file doesn't match with countries"), true},
      {"server_order_missing", [](const Fixture& f) { fs::remove(f.statics / "countries" / "order.json"); },
       fixed("order file doesn't match with countries")},
      {"server_too_few_files", [](const Fixture& f) { fs::remove(f.ServerFinals("Italy") / "place0.png"); },
       fixed("landmarks are not okay")},
      {"server_odd_number_of_files",
       [](const Fixture& f) { Write(f.ServerFinals("France") / "place9.jpg", GoodJpeg()); },
       fixed("landmarks are not okay")},
      {"server_strange_suffix",
       [](const Fixture& f) { fs::rename(f.ServerFinals("Canada") / "place2.png", f.ServerFinals("Canada") / "place2.gif"); },
       [](const Fixture& f) { return "strange file prefix for file :" + (f.ServerFinals("Canada") / "place2.gif").string(); }, true},
      {"server_wrong_size", [](const Fixture& f) { Write(f.ServerFinals(Ids(23)[10]) / "place1.jpg", Jpeg(1920, 1080)); },
       fixed("sprite doesn't have correct size")},
      {"server_not_an_image", [](const Fixture& f) { WriteText(f.ServerFinals(Ids(23)[12]) / "place3.jpg", "<html>"); },
       fixed("sprite became null")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, because breakIt damages the folder for good.
    Fixture f(testing::FreshDir(c.name));
    c.breakIt(f);
    EXPECT_EQ(MessageOf([&] { f.Run(); }), c.message(f));
    if (c.printed) {
      // The command prints the message alone and fails.
      eng::log::Capture log;
      ::testing::internal::CaptureStderr();
      // Runs on the folder that is already broken, so the command must fail for the same reason as
      // Run did above.
      EXPECT_EQ(RunContentChecks(f.root.string()), 1);
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.message(f) + "\n");
    }
  }
}

TEST(ContentChecks, TheOtherAcceptedSizeAndIgnoredFilesPass) {
  Fixture f(testing::FreshDir("tolerated"));
  // 1024 x 2048 is accepted beside 1080 x 1920. Both copies are replaced alike.
  Write(f.BuiltinFinals("Canada") / "place0.txt", Jpeg(1024, 2048));
  Write(f.ServerFinals("Canada") / "place0.jpg", Jpeg(1024, 2048));
  WriteText(f.BuiltinFinals("USA") / "place0.txt.meta", "meta");
  // Makes nine entries in a folder of four pictures and four previews, so it passes only if the
  // file is skipped.
  WriteText(f.ServerFinals("USA") / ".DS_Store", "x");
  EXPECT_EQ(MessageOf([&] { f.Run(); }), "(no error)");
}

TEST(ContentChecks, BuiltInCopiesThatDifferFromTheServersAreCaught) {
  Fixture f(testing::FreshDir("differ"));
  // The new picture has an accepted size, so TestRunner still passes. Only RunContentChecks, which
  // also compares the built-in copy with the server's, reports it.
  Write(f.BuiltinFinals("Italy") / "place1.txt", Jpeg(1024, 2048));
  EXPECT_EQ(MessageOf([&] { f.Run(); }), "(no error)");
  eng::log::Capture log;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunContentChecks(f.root.string()), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("place1.txt"), std::string::npos);
}

TEST(CleanUPCountries, KeepsTheFiveTurnsPicturesIntoBuiltInCopiesAndDropsPreviews) {
  const fs::path dir = testing::FreshDir("clean");
  Fixture f(dir);
  // A country folder that is a link to a folder elsewhere: the link goes, its target stays.
  const fs::path outside = dir / "outside";
  Write(outside / "finals" / "keep.jpg", GoodJpeg());
  // To is_directory the link looks like a country folder, so a clean-up that followed it would
  // delete files outside the tree.
  fs::create_directory_symlink(outside, f.statics / "countries" / "Linked");
  const fs::path countries = f.statics / "countries";
  eng::log::Capture log;
  ASSERT_EQ(MessageOf([&] { CleanUPCountries(countries.string()); }), "(no error)");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(countries))
    if (e.is_directory()) left.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so names are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"Australia", "Canada", "France", "Italy", "USA"}));
  EXPECT_TRUE(fs::exists(outside / "finals" / "keep.jpg"));
  for (const auto& id : left) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(countries / id / "finals")) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"place0.txt", "place1.txt", "place2.txt", "place3.txt"})) << id;
  }
  EXPECT_TRUE(log.Contains("deleting " + (countries / "USA" / "finals" / "place0.png").string()));
  // Five countries with four pictures each make 20; the deleted previews are not counted.
  EXPECT_TRUE(log.Contains("renamed a total of 20 files"));
  EXPECT_TRUE(fs::exists(countries / "order.json"));
}

TEST(CleanUPCountries, RefusesAMissingOrSmallCountriesFolder) {
  const fs::path dir = testing::FreshDir("refuse");
  EXPECT_EQ(MessageOf([&] { CleanUPCountries((dir / "nothing").string()); }), "countries folder doesn't exist");
  // The refused folder has 19 countries, while the test above is accepted with 23 and a link.
  Fixture f(dir, 19);
  const fs::path countries = f.statics / "countries";
  EXPECT_EQ(MessageOf([&] { CleanUPCountries(countries.string()); }), "number of countries is small");
  // Nothing was deleted.
  size_t folders = 0;
  // Adds 1 for a folder and 0 for order.json.
  for (const auto& e : fs::directory_iterator(countries)) folders += e.is_directory();
  EXPECT_EQ(folders, 19u);
}

}  // namespace
}  // namespace wf::levelgen
