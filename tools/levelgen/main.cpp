// wordfarer-levelgen: builds the content that ships with the game from open word data.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "tools/levelgen/build.h"
#include "tools/levelgen/word_checks.h"

#ifdef WF_LEVELGEN_HAS_CHECKS
#include "tools/levelgen/checks.h"
#endif
#ifdef WF_LEVELGEN_HAS_PAINT
#include "tools/levelgen/contact_sheet.h"
#endif

#ifndef WF_LEVELGEN_NODE_MODULES
// A relative default, so it is looked up from the directory the tool is started in. A build that
// defines the macro puts its own path here, and the help text follows, because kUsage joins the
// macro into its literals.
#define WF_LEVELGEN_NODE_MODULES "tools/levelgen/node_modules"
#endif
#ifndef WF_LEVELGEN_ALLOW_DIR
#define WF_LEVELGEN_ALLOW_DIR "tools/levelgen/allowed"
#endif
#ifndef WF_LEVELGEN_LIST_DIR
#define WF_LEVELGEN_LIST_DIR "tools/levelgen"
#endif
#ifndef WF_LEVELGEN_DECISIONS_DIR
#define WF_LEVELGEN_DECISIONS_DIR "tools/levelgen/decisions"
#endif

namespace {

// Neighbouring literals are joined at compile time, so the folder macros must stay string
// literals; a variable would not compile here. The other defaults in the text are plain words and
// do not follow the code, so a changed default has to be changed here too.
const char kUsage[] =
    "usage: wordfarer-levelgen [options]\n"
    "       wordfarer-levelgen check <content-out> [--node-modules DIR] [--allow-dir DIR] [--lists-dir DIR]\n"
    "       wordfarer-levelgen contact-sheet OUT.png [--from DIR] [--only a,b,...] [--columns N]\n"
    "                          [--tile W]\n"
    "       wordfarer-levelgen words <content-out> <code> [--extras] [--node-modules DIR]\n"
    "Builds every language's content into the output folder; check runs the release checks on it;\n"
    "words lists a language's distinct answers (with --extras: its other extra words) for review.\n"
    "  --out DIR            output folder (default content-out)\n"
    "  --node-modules DIR   the npm data packages (default " WF_LEVELGEN_NODE_MODULES ")\n"
    "  --dict-dir DIR       plain word lists (default /usr/share/dict)\n"
    "  --hunspell-dir DIR   hunspell dictionaries (default /usr/share/hunspell)\n"
    "  --allow-dir DIR      the reviewed allow lists <code>.tsv (default " WF_LEVELGEN_ALLOW_DIR ")\n"
    "  --lists-dir DIR      the reviewed lists not_answers/<code>.tsv and offensive/<code>.tsv\n"
    "                       (default " WF_LEVELGEN_LIST_DIR ")\n"
    "  --decisions-dir DIR  the game server's decisions on players' words <code>.tsv, from\n"
    "                       wordfarer-server export-decisions (default " WF_LEVELGEN_DECISIONS_DIR ")\n"
    "  --langs a,b,...      languages to build (default en,es,tr,ru,pt,ar,fa)\n"
    "  --levels N           at least N levels per language (default: 5000 en, 2500 es tr ru pt,\n"
    "                       2200 ar, 2300 fa; fewer where the words run out)\n"
    "  --threads N          worker threads (default: the cores this process may run on)\n"
    "  --version N          content version written into every file (default 1, at least 1)\n"
    "  --seed N             random seed (default fixed)\n"
    "  --daily-from DATE    the first day of the daily puzzles, YYYY-MM-DD (default 2027-01-01)\n"
    "  --daily-days N       daily puzzles in the built-in content, one a day (default 731)\n"
    "  --server-daily-days N  daily puzzles in the server's content (default: as built in)\n"
    "  --no-pictures        skip the landmark pictures\n"
    "  --no-dictionaries    skip the word definitions\n"
    "  --report             print the per-language report\n"
    "  --samples            print three levels of each language as boards\n"
    "  --help               this text\n"
    "contact-sheet: every landmark picture small on one PNG with its chapter and name; painted\n"
    "now, or read from DIR (a content folder or a server root); --only takes landmark names or\n"
    "country ids; --columns (default 20), --tile: tile width in pixels (default 135).\n";

// Returns 2 so that a caller can write `return Usage(...)` and end the program with it. The exit
// codes are kept apart: 2 for a wrong command line, 1 for work that failed. An empty reason prints
// the text alone.
int Usage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "wordfarer-levelgen: %s\n", why.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

// The whole string must be a decimal number within lo..hi, both ends included; *out is written
// only on success. With the limits 1 and 100, "100" passes, "101" fails the range, and "12x" fails
// because strtol stops at the x and *end is not the closing zero.
bool ParseInt(const std::string& s, long lo, long hi, long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // A number too large for long comes back as the largest or smallest long, so the range test
  // refuses it as long as lo and hi lie inside those limits.
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end || v < lo || v > hi) return false;
  *out = v;
  return true;
}

#ifdef WF_LEVELGEN_HAS_PAINT
// Reading starts at argv[2], after the command's own name. A known option without a value, or with
// one out of range, matches no earlier branch and ends in the last one: "--columns 0" fails
// ParseInt, starts with a dash and so is reported as a bad option.
int ContactSheetCommand(int argc, char** argv) {
  wf::levelgen::ContactSheetOptions o;
  o.threads = wf::levelgen::UsableCores();
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    long n = 0;
    if (a == "--from" && hasValue) {
      o.from = argv[++i];
    } else if (a == "--only" && hasValue) {
      std::stringstream ss(argv[++i]);
      // Splitting at commas gives an empty name for "a,,b"; it is dropped so that it never becomes
      // a filter. A second --only adds to the list instead of replacing it.
      for (std::string name; std::getline(ss, name, ',');)
        if (!name.empty()) o.only.push_back(name);
    } else if (a == "--columns" && hasValue && ParseInt(argv[i + 1], 1, 100, &n)) {
      // The value was only looked at through argv[i + 1] in the condition, so it has to be stepped
      // over here, or the loop would read the number as the next argument.
      o.columns = static_cast<int>(n), ++i;
    } else if (a == "--tile" && hasValue && ParseInt(argv[i + 1], 27, 1080, &n)) {
      o.tileWidth = static_cast<int>(n), ++i;
    } else if (o.out.empty() && !a.starts_with("-")) {
      // The first word without a dash is the output; a second one finds o.out filled and falls
      // through to the error.
      o.out = a;
    } else {
      return Usage("contact-sheet: bad option " + a);
    }
  }
  if (o.out.empty()) return Usage("contact-sheet needs the PNG to write");
  try {
    const int n = wf::levelgen::WriteContactSheet(o);
    std::printf("%s: %d pictures\n", o.out.c_str(), n);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordfarer-levelgen: %s\n", e.what());
    return 1;
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
  using namespace wf::levelgen;
  // The first argument picks the command, and anything that is not a command is read as a build
  // option further down. A build without the paint part therefore answers "contact-sheet" with
  // "unknown option".
  if (argc >= 2 && std::string(argv[1]) == "check") {
    // check <content-out> [--node-modules DIR] [--allow-dir DIR] [--lists-dir DIR]
    if (argc < 3) return Usage("check needs the content folder");
    InputPaths inputs;
    inputs.nodeModules = WF_LEVELGEN_NODE_MODULES;
    inputs.allowDir = WF_LEVELGEN_ALLOW_DIR;
    inputs.listDir = WF_LEVELGEN_LIST_DIR;
    for (int i = 3; i < argc; ++i) {
      const std::string a = argv[i];
      // Points at the string the option fills, or is null for an unknown option. The next line
      // tests the pointer and the presence of a value together, before either is used.
      std::string* target = a == "--node-modules" ? &inputs.nodeModules
                            : a == "--allow-dir"  ? &inputs.allowDir
                            : a == "--lists-dir"  ? &inputs.listDir
                                                  : nullptr;
      if (!target || i + 1 >= argc) return Usage("check: unknown or incomplete option " + a);
      *target = argv[++i];
    }
    // Both groups of checks run even when the first one fails, so one run reports on both. The
    // status is never set back to 0 once a group has failed.
    int status = 0;
#ifdef WF_LEVELGEN_HAS_CHECKS
    try {
      status = RunContentChecks(argv[2]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "wordfarer-levelgen check: %s\n", e.what());
      status = 1;
    }
#endif
    try {
      // A count other than 0 means goals were missed and turns the status into 1, whatever the
      // content checks gave. A pass leaves the earlier status as it is.
      if (int faults = RunWordChecks(argv[2], inputs)) {
        std::fprintf(stderr, "wordfarer-levelgen check: %d word goals missed\n", faults);
        status = 1;
      } else {
        std::printf("word checks passed\n");
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "wordfarer-levelgen check: %s\n", e.what());
      status = 1;
    }
    return status;
  }
#ifdef WF_LEVELGEN_HAS_PAINT
  if (argc >= 2 && std::string(argv[1]) == "contact-sheet") return ContactSheetCommand(argc, argv);
#endif
  if (argc >= 2 && std::string(argv[1]) == "words") {
    // words <content-out> <code> [--extras] [--node-modules DIR]
    if (argc < 4) return Usage("words needs the content folder and a language code");
    InputPaths inputs;
    inputs.nodeModules = WF_LEVELGEN_NODE_MODULES;
    bool extras = false;
    for (int i = 4; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "--extras") {
        extras = true;
      } else if (a == "--node-modules" && i + 1 < argc) {
        inputs.nodeModules = argv[++i];
      } else {
        return Usage("words: unknown or incomplete option " + a);
      }
    }
    try {
      // The language is looked up inside the try, so an exception for the code given ends in a
      // message and exit code 1 like a failed listing.
      const LanguageInfo& lang = Language(argv[3]);
      std::fputs(WordListing((std::filesystem::path(argv[2]) / "assets" / "game_data" / lang.code).string(), lang,
                             inputs, extras)
                     .c_str(),
                 stdout);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "wordfarer-levelgen words: %s\n", e.what());
      return 1;
    }
    return 0;
  }
  // Defaults come first and options overwrite them, so the last of a repeated option wins. --langs
  // is the exception: it appends, and "--langs en --langs tr" builds both.
  BuildOptions o;
  o.outDir = "content-out";
  o.inputs.nodeModules = WF_LEVELGEN_NODE_MODULES;
  o.inputs.allowDir = WF_LEVELGEN_ALLOW_DIR;
  o.inputs.listDir = WF_LEVELGEN_LIST_DIR;
  o.inputs.decisionsDir = WF_LEVELGEN_DECISIONS_DIR;
  o.threads = UsableCores();
  bool report = false, samples = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves the loop's own i past it, which is why i is captured by
    // reference. At the end of the line it returns false and leaves the target alone.
    auto value = [&](std::string* v) {
      if (i + 1 >= argc) return false;
      *v = argv[++i];
      return true;
    };
    std::string v;
    long n = 0;
    if (a == "--help" || a == "-h") {
      // Help that was asked for goes to stdout with exit code 0, and the options after it are not
      // read.
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--out") {
      if (!value(&o.outDir) || o.outDir.empty()) return Usage("--out needs a folder");
    } else if (a == "--node-modules") {
      if (!value(&o.inputs.nodeModules)) return Usage("--node-modules needs a folder");
    } else if (a == "--dict-dir") {
      if (!value(&o.inputs.dictDir)) return Usage("--dict-dir needs a folder");
    } else if (a == "--hunspell-dir") {
      if (!value(&o.inputs.hunspellDir)) return Usage("--hunspell-dir needs a folder");
    } else if (a == "--allow-dir") {
      if (!value(&o.inputs.allowDir)) return Usage("--allow-dir needs a folder");
    } else if (a == "--lists-dir") {
      if (!value(&o.inputs.listDir)) return Usage("--lists-dir needs a folder");
    } else if (a == "--decisions-dir") {
      if (!value(&o.inputs.decisionsDir)) return Usage("--decisions-dir needs a folder");
    } else if (a == "--langs") {
      if (!value(&v) || v.empty()) return Usage("--langs needs a list of codes");
      std::stringstream ss(v);
      std::string code;
      while (std::getline(ss, code, ',')) {
        try {
          // Called only for its exception: a code it rejects stops the run here, before any
          // content is built.
          Language(code);
        } catch (const std::exception& e) {
          return Usage(e.what());
        }
        o.langs.push_back(code);
      }
    } else if (a == "--levels") {
      if (!value(&v) || !ParseInt(v, 1, 100000, &n)) return Usage("--levels needs a number from 1");
      // The range given to ParseInt keeps the number well inside int, so the cast loses nothing.
      o.minLevels = static_cast<int>(n);
    } else if (a == "--threads") {
      if (!value(&v) || !ParseInt(v, 1, 256, &n)) return Usage("--threads needs a number from 1");
      o.threads = static_cast<int>(n);
    } else if (a == "--version") {
      if (!value(&v) || !ParseInt(v, 1, 1000000000, &n)) return Usage("--version needs a number from 1");
      o.version = static_cast<int>(n);
    } else if (a == "--seed") {
      // The upper limit is the largest 32-bit unsigned value, so the cast below keeps the seed
      // exactly as typed.
      if (!value(&v) || !ParseInt(v, 0, 4294967295L, &n)) return Usage("--seed needs a number");
      o.seed = static_cast<std::uint32_t>(n);
    } else if (a == "--daily-from") {
      std::optional<wf::CalendarDate> date;
      // The order matters: the value is taken first, then parsed and stored in one go. An empty
      // result returns here, so *date is read only when there is a date.
      if (!value(&v) || !(date = wf::Calendar::ParseDate(v))) return Usage("--daily-from needs a date YYYY-MM-DD");
      o.dailyFrom = wf::Calendar::DayNumber(*date);
    } else if (a == "--daily-days") {
      if (!value(&v) || !ParseInt(v, 366, 20000, &n)) return Usage("--daily-days needs a number from 366");
      o.dailyDays = static_cast<int>(n);
    } else if (a == "--server-daily-days") {
      if (!value(&v) || !ParseInt(v, 366, 20000, &n)) return Usage("--server-daily-days needs a number from 366");
      o.serverDailyDays = static_cast<int>(n);
    } else if (a == "--no-pictures") {
      o.pictures = false;
    } else if (a == "--no-dictionaries") {
      o.dictionaries = false;
    } else if (a == "--report") {
      report = true;
    } else if (a == "--samples") {
      samples = true;
    } else {
      return Usage("unknown option " + a);
    }
  }
  try {
    auto results = BuildAll(o);
    if (report) std::cout << Report(results);
    if (samples) {
      for (const auto& r : results) {
        const int n = r.data.levels_size();
        // The boards shown are one near the start, one a third of the way in and the last: with
        // 2500 levels the indices are 2, 833 and 2499.
        std::cout << SampleBoards(r, {2, n / 3, n - 1});
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordfarer-levelgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
