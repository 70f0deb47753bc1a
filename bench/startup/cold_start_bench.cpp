// Cold start of the game process, headless: from fork/exec to the log line the game writes
// in the first frame in which the player can act on the first screen ("first interactive
// frame", written once no screen change runs and a screen's controller has taken over), with
// the English and the Arabic built-in content (Arabic's extra-word list is the largest), a
// data folder of an earlier run. Goals: headless 70 ms (en) and 90 ms (ar), in a window
// 150 ms and 180 ms (medians).
//
//   BM_ColdStart/<lang>/window:0     process start to the first interactive frame (wall time),
//                                    headless
//   BM_ColdStart/<lang>/window:1     the same in a window on $DISPLAY (run it under xvfb-run;
//                                    without a display it reports an error); SDL_AUDIODRIVER
//                                    and WF_RENDERER pass through
//   BM_PeakMemory300Frames/<lang>/<start>  peak resident memory of a headless run of 300 frames,
//                                    first start and later start (counter peak_MB; goal under
//                                    100 MB)
//
// Where the time goes, in-process, each step as the start-up makes it:
//   BM_Step/settings_and_store       settings files and the SQLite preference store opened
//   BM_Step/content_parse/<lang>     the built-in content file read and parsed (+ repair)
//   BM_Step/extra_words/<lang>       the extra-word index built from the content
//   BM_Step/terms                    the localisation tables read
//   BM_Step/fonts                    the font files opened and a screen's worth of text drawn
//   BM_Step/landmark_picture         the 1080 x 1920 landmark JPEG decoded and scaled to 540 x 960
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "content/languages.h"
#include "engine/render/backend.h"
#include "engine/render/text.h"
#include "engine/services/files.h"
#include "engine/services/localization.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"
#include "engine/ui/graphics.h"

namespace {

using namespace wf;

namespace fs = std::filesystem;

fs::path Tmp() {
  const char* env = std::getenv("WF_TEST_TMP");
  return fs::path(env ? env : "/tmp") / ("cold_start_bench_" + std::to_string(::getpid()));
}

fs::path GameBinary() {
  const char* bin = std::getenv("WF_BIN");
  if (bin) return fs::path(bin) / "wordfarer";
  return fs::read_symlink("/proc/self/exe").parent_path() / "wordfarer";
}

const char* const kLangs[] = {"en", "ar"};

// Starts the game; its standard error comes back through `errFd`.
pid_t Spawn(const std::vector<std::string>& args, int& errFd) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 2);
    int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, 1);
    close(fds[0]);
    close(fds[1]);
    std::vector<std::string> copy = args;
    std::string bin = GameBinary().string();
    std::vector<char*> argv{bin.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(bin.c_str(), argv.data());
    _exit(127);
  }
  close(fds[1]);
  errFd = fds[0];
  return pid;
}

// Reads the child's log until `line` shows (true) or the log ends (false).
bool WaitForLine(int fd, const std::string& line) {
  std::string seen;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    seen.append(buf, static_cast<size_t>(n));
    if (seen.find(line) != std::string::npos) return true;
    if (seen.size() > (1 << 20)) seen.erase(0, seen.size() - 4096);
  }
}

void BM_ColdStart(benchmark::State& state) {
  const std::string lang = kLangs[state.range(0)];
  const bool window = state.range(1) != 0;
  if (window && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run it under xvfb-run)");
    return;
  }
  const fs::path data = Tmp() / ("data_" + lang + (window ? "_window" : ""));
  fs::remove_all(data);
  std::vector<std::string> args = {"--lang", lang, "--data-dir", data.string()};
  if (!window) args.insert(args.begin(), "--headless");
  {  // a first run makes the store; cold start is measured on the runs after it
    int fd = -1;
    pid_t pid = Spawn(args, fd);
    const bool up = WaitForLine(fd, "first interactive frame");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    close(fd);
    if (!up) {
      state.SkipWithError("the game did not reach its first interactive frame");
      return;
    }
  }
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    int fd = -1;
    pid_t pid = Spawn(args, fd);
    const bool up = WaitForLine(fd, "first interactive frame");
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    close(fd);
    if (!up) {
      state.SkipWithError("the game did not reach its first interactive frame");
      return;
    }
  }
  state.SetLabel(lang + (window ? " window" : " headless"));
}
BENCHMARK(BM_ColdStart)->ArgNames({"lang", "window"})->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

// One headless run of 300 frames; its peak resident memory in MB, or a negative number when the
// run failed.
double PeakMbOf300Frames(const std::string& lang, const fs::path& data) {
  int fd = -1;
  pid_t pid = Spawn({"--headless", "--lang", lang, "--frames", "300", "--data-dir", data.string()}, fd);
  WaitForLine(fd, "\n-never-");  // drain the log to its end
  close(fd);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// start:0 is a first start (a fresh data folder: the home screen makes the landmark's
// thumbnail), start:1 a later one (the folder of an earlier run: the thumbnail is there).
void BM_PeakMemory300Frames(benchmark::State& state) {
  const std::string lang = kLangs[state.range(0)];
  const bool later = state.range(1) != 0;
  const fs::path data = Tmp() / ("mem_" + lang);
  double peakMb = 0;
  for (auto _ : state) {
    fs::remove_all(data);
    if (later && PeakMbOf300Frames(lang, data) < 0) {
      state.SkipWithError("the earlier run failed");
      return;
    }
    peakMb = PeakMbOf300Frames(lang, data);
    if (peakMb < 0) {
      state.SkipWithError("the run failed");
      return;
    }
  }
  state.counters["peak_MB"] = peakMb;
  state.SetLabel(lang + (later ? " later start" : " first start"));
}
BENCHMARK(BM_PeakMemory300Frames)->ArgNames({"lang", "start"})->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// --- the steps, in-process

struct Services {
  Services() {
    const fs::path data = Tmp() / "steps";
    fs::create_directories(data);
    eng::Files::SetDataDir(data);
    eng::Settings::LoadDefault();
    eng::Prefs::Open(data / "prefs.sqlite");
  }
};
Services& TheServices() {
  static Services s;
  return s;
}

void BM_StepSettingsAndStore(benchmark::State& state) {
  const fs::path data = Tmp() / "store";
  fs::create_directories(data);
  for (auto _ : state) {
    eng::Settings::LoadDefault();
    eng::Prefs::Open(data / "prefs.sqlite");
    eng::Prefs::Close();
  }
}
BENCHMARK(BM_StepSettingsAndStore)->Name("BM_Step/settings_and_store")->Unit(benchmark::kMillisecond);

void BM_StepContentParse(benchmark::State& state) {
  TheServices();
  const std::string lang = kLangs[state.range(0)];
  Game::SetContentLanguageOverride(lang);
  for (auto _ : state) benchmark::DoNotOptimize(Game::ReadGameData());
  state.SetLabel(lang + " (the read includes the extra-word index: see extra_words)");
}
BENCHMARK(BM_StepContentParse)->Name("BM_Step/content_read_with_extras")->ArgName("lang")->Arg(0)->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_StepExtraWords(benchmark::State& state) {
  TheServices();
  const std::string lang = kLangs[state.range(0)];
  Game::SetContentLanguageOverride(lang);
  Game::ReadGameData();
  for (auto _ : state) Game::CreateAllExtras();
  state.SetLabel(lang);
}
BENCHMARK(BM_StepExtraWords)->Name("BM_Step/extra_words")->ArgName("lang")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StepTerms(benchmark::State& state) {
  TheServices();
  for (auto _ : state) benchmark::DoNotOptimize(eng::Localization::LoadDefault());
}
BENCHMARK(BM_StepTerms)->Name("BM_Step/terms")->Unit(benchmark::kMillisecond);

void BM_StepFonts(benchmark::State& state) {
  TheServices();
  auto backend = eng::render::MakeHeadlessBackend(540, 960);
  const char* texts[] = {"Level 1", "Statue of Liberty", "600", "Free", "R", "A", "E", "المستوى 21"};
  for (auto _ : state) {
    eng::render::FontLibrary fonts(eng::Resources::Root() / "fonts");
    for (const char* t : texts) {
      eng::render::TextTexture tex;
      eng::render::TextStyle style;
      style.size = 40;
      benchmark::DoNotOptimize(tex.Update(*backend, fonts, t, style));
    }
  }
}
BENCHMARK(BM_StepFonts)->Name("BM_Step/fonts")->Unit(benchmark::kMillisecond);

void BM_StepLandmarkPicture(benchmark::State& state) {
  TheServices();
  Game::SetContentLanguageOverride("en");
  Game::ReadGameData();
  std::string url = Game::gameData().countries(0).landmarks(0).url();
  url = url.substr(0, url.find('.'));
  for (auto _ : state) {
    auto pixels = eng::Resources::ReadImage(url);
    if (!pixels) {
      state.SkipWithError("no built-in picture");
      return;
    }
    benchmark::DoNotOptimize(eng::ui::ScalePixels(*pixels, {}, 540, 960));
  }
}
BENCHMARK(BM_StepLandmarkPicture)->Name("BM_Step/landmark_picture")->Unit(benchmark::kMillisecond);

}  // namespace
