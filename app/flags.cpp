/*
 * Turns the command line into a Flags value for RunGame, or into an error text. One pass over the
 * arguments fills the fields, then the screen and language are checked against what the game
 * knows. The first problem ends the parse, and the result then carries no flags at all. Usage
 * holds the help text separately, and nothing here prints it.
 */
#include "app/flags.h"

#include <charconv>

#include "scenes/screen_opener.h"

namespace wf {

std::string Usage() {
  return "usage: wordfarer [--headless] [--data-dir DIR] [--lang CODE] [--server URL]\n"
         "                 [--frames N] [--screenshot FILE] [--open SCREEN] [--demo] [--dev]\n"
         "                 [--help]\n"
         "\n"
         "  --headless         run without a window (software renderer, no display needed)\n"
         "  --data-dir DIR     keep progress and downloads in DIR\n"
         "                     (default: $XDG_DATA_HOME/wordfarer or ~/.local/share/wordfarer)\n"
         "  --lang CODE        game language: en, es, tr, ru, pt, ar or fa\n"
         "  --server URL       base address of the game server\n"
         "  --frames N         stop after N frames\n"
         "  --screenshot FILE  write the last frame as a PNG file, then exit\n"
         "  --open SCREEN      go to a screen after the start and leave it alone there:\n"
         "                     home, chooser (the first-run language chooser), level:N,\n"
         "                     pause:N (the pause dialog over level N); nothing is stored\n"
         "  --demo             play by itself, as a demonstration\n"
         "  --dev              development build switches (extra keys H, S and T)\n"
         "  --help             show this text\n";
}

// The program's own name must not be in args: the loop starts at index 0 and would refuse it as an
// unknown flag.
FlagsResult ParseFlags(const std::vector<std::string>& args) {
  Flags f;
  auto value = [&](size_t& i, const std::string& name, std::string& out) -> bool {
    // An empty value is refused because an empty field in Flags means the flag was not given.
    if (i + 1 >= args.size() || args[i + 1].empty()) return false;
    // Moving the caller's index keeps the loop from reading the value as the next flag.
    out = args[++i];
    (void)name;
    return true;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad flag after --help still gives an error.
      f.help = true;
    } else if (a == "--headless") {
      f.headless = true;
    } else if (a == "--demo") {
      f.demo = true;
    } else if (a == "--dev") {
      f.dev = true;
    } else if (a == "--data-dir" || a == "--lang" || a == "--server" || a == "--screenshot" ||
               a == "--open") {
      std::string v;
      if (!value(i, a, v)) return {std::nullopt, a + " needs a value"};
      if (a == "--data-dir") f.dataDir = v;
      if (a == "--lang") f.lang = v;
      if (a == "--server") f.server = v;
      if (a == "--screenshot") f.screenshot = v;
      if (a == "--open") f.open = v;
    } else if (a == "--frames") {
      std::string v;
      if (!value(i, a, v)) return {std::nullopt, "--frames needs a value"};
      int n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // from_chars stops at the first character that doesn't fit: "12x" gives 12 with p at the x,
      // so the end is compared too. A number too large for int sets ec. Negatives are refused, as
      // -1 stands for no limit; 0 passes.
      if (ec != std::errc() || p != v.data() + v.size() || n < 0)
        return {std::nullopt, "--frames needs a whole number of frames, not '" + v + "'"};
      f.frames = n;
    } else {
      return {std::nullopt, "unknown flag '" + a + "'"};
    }
  }
  // RunGame dereferences the parsed screen unchecked and relies on this test.
  if (!f.open.empty() && !scenes::ParseScreenToOpen(f.open))
    return {std::nullopt, "--open takes home, chooser, level:N or pause:N, not '" + f.open + "'"};
  if (!f.lang.empty()) {
    static const char* codes[] = {"en", "es", "tr", "ru", "pt", "ar", "fa"};
    bool ok = false;
    // The match is exact, so "EN" is refused.
    for (const char* c : codes) ok = ok || f.lang == c;
    if (!ok) return {std::nullopt, "--lang must be one of en, es, tr, ru, pt, ar, fa, not '" + f.lang + "'"};
  }
  return {f, ""};
}

}  // namespace wf
