/*
 * Holds the helpers' process-wide state (event observer, event sink, shuffle seed, picture namer,
 * link opener) and the code that consults it. Each piece sits in a function-local static behind an
 * accessor, starts out empty, and is swapped through a setter; an empty one means the built-in
 * behaviour. The picture loaders return nothing on failure, and the one for downloaded files also
 * reports its failures through the custom event hook. Mail and store links are put together from
 * engine settings and escaped text, and the mail link is then handed to the link opener. No lock
 * guards these statics.
 */
#include "content/utils.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "content/game_data.h"
#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/services/files.h"
#include "engine/services/images.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"
#include "engine/services/system.h"

namespace wf {

namespace EventHooks {
namespace {
// Built on first use, so a caller that runs during static initialisation of another source file
// still finds a constructed object.
ReportObserver& Observer() {
  static ReportObserver o;
  return o;
}
CustomEventSink& Sink() {
  static CustomEventSink s;
  return s;
}
}  // namespace

void ReportEvent(const std::string& category, const std::string& action, const std::string& label) {
  if (Observer()) Observer()(category, action, label);
}

ReportObserver SetReportObserver(ReportObserver observer) {
  // A moved-from std::function has an unspecified value, so the assignment that follows is what
  // puts the slot back into a known state.
  ReportObserver previous = std::move(Observer());
  Observer() = std::move(observer);
  return previous;
}

void SendCustomEvent(const std::string& name, const std::optional<EventParams>& params) {
  // The replacement receives the optional untouched and can tell absent parameters from an empty
  // map; the analytics path below sends an empty map for both.
  if (Sink()) {
    Sink()(name, params);
    return;
  }
  eng::AnalyticsParams out;
  if (params) {
    for (const auto& [key, value] : *params) {
      // EventValue holds a string or an int, so whatever is not an int must be a string. A third
      // alternative in the variant would make the std::get below throw.
      if (const int* i = std::get_if<int>(&value))
        out[key] = static_cast<std::int64_t>(*i);
      else
        out[key] = std::get<std::string>(value);
    }
  }
  eng::Analytics::LogEvent(name, out);
}

CustomEventSink SetCustomEventSink(CustomEventSink sink) {
  CustomEventSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}
}  // namespace EventHooks

namespace MyUtils {
namespace {
std::optional<unsigned>& FixedSeed() {
  static std::optional<unsigned> seed;
  return seed;
}
BGFileNamer& Namer() {
  static BGFileNamer namer;
  return namer;
}
long long ElapsedMs(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
      .count();
}
}  // namespace

// With a fixed seed every call starts from the same state, so two shuffles of lists of equal size
// apply the same permutation.
std::mt19937 NewShuffleGenerator() {
  if (FixedSeed()) return std::mt19937(*FixedSeed());
  std::random_device rd;
  return std::mt19937(rd());
}

void SetShuffleSeed(std::optional<unsigned> seed) { FixedSeed() = seed; }

void SetPersistantBGFileNamer(BGFileNamer namer) { Namer() = std::move(namer); }

std::optional<eng::Pixels> GetTextureFromResourceText(const std::string& path, int fitWidth, int fitHeight) {
  const auto start = std::chrono::steady_clock::now();
  auto bytes = eng::Resources::ReadBytes(path);
  if (!bytes) return std::nullopt;
  eng::DecodeLimits fit;
  fit.fitWidth = fitWidth;
  fit.fitHeight = fitHeight;
  auto image = eng::Images::Decode(*bytes, nullptr, fit);
  // Logged whether or not the decoding gave an image.
  eng::log::Info("it took " + std::to_string(ElapsedMs(start)) + " to create the image from text file");
  return image;
}

std::optional<eng::Pixels> GetTextureFromDownloadedFile(const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  const std::string name = Namer() ? Namer()(path) : Game::GetPersistantBGFileName(path);
  if (!eng::Files::DataExists(name)) {
    EventHooks::SendCustomEvent("pathPersistantMainNotExist",
                                EventHooks::EventParams{{"message", std::string("This really impossible")}});
    return std::nullopt;
  }
  auto bytes = eng::Files::ReadData(name);
  std::string error;
  std::optional<eng::Pixels> image;
  // The file can exist and still fail to be read; this case joins the decoding failure in the
  // single report below.
  if (!bytes) {
    error = "cannot read " + name;
  } else {
    // A file from a server: within the limits for pictures from outside.
    image = eng::Images::Decode(bytes->data(), bytes->size(), &error, eng::Images::OutsideLimits());
  }
  if (!image) {
    EventHooks::SendCustomEvent("ExceptionCreatingTextureFromDownloadedFile",
                                EventHooks::EventParams{{"message", error}});
    return std::nullopt;
  }
  eng::log::Info("it took " + std::to_string(ElapsedMs(start)) + " to create the image from downloaded file");
  return image;
}
}  // namespace MyUtils

namespace Formatter {
std::string FormatCoins(long long coins, bool isInfinite) {
  if (isInfinite) return "Unlimited";
  return std::to_string(coins);
}
}  // namespace Formatter

namespace VersionUtils {
std::string GetLocalizedNumber(const std::string& s) { return s; }
std::string GetBundleIdentifier() { return eng::Settings::GetString("app_id", ""); }
}  // namespace VersionUtils

namespace MiscUtils {
namespace {
UrlOpener& Opener() {
  static UrlOpener opener;
  return opener;
}
// Continues after the inserted text, so a replacement that contains `from` is not expanded again.
// `from` must not be empty: an empty match is found at every position and the loop would not end.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    pos += to.size();
  }
  return s;
}
}  // namespace

std::string Escape(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that bytes above 127 give a table index of 0 to 15 from the shift: é in UTF-8 is
  // C3 A9 and becomes %C3%A9.
  for (unsigned char c : s) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  // A plus sign in the input is already %2B here, so each remaining "+" stands for a space: "a +b"
  // goes through "a+%2Bb" to "a%20%2Bb".
  return ReplaceAll(out, "+", "%20");
}

std::string BuildEmailLink() {
  const std::string product = eng::Settings::GetString("product_name", "Wordfarer");
  // The platform the player writes from, as the system names it.
  const std::string subject = product + ", " + eng::System::PlatformName() + ", Contact Us";
  return "mailto:" + eng::Settings::GetString("support_email", "") + "?subject=" + Escape(subject) +
         "&body=" + Escape("");
}

void SendEmail() { OpenURL(BuildEmailLink()); }

std::string GetAppURL() {
  // Each "{0}" in the format is replaced; a format without one comes back unchanged.
  return ReplaceAll(eng::Settings::GetString("store_page_format", ""), "{0}", VersionUtils::GetBundleIdentifier());
}
std::string GetReviewURL() { return GetAppURL(); }

UrlOpener SetUrlOpener(UrlOpener opener) {
  UrlOpener previous = std::move(Opener());
  Opener() = std::move(opener);
  return previous;
}

void OpenURL(const std::string& url) {
  if (Opener()) {
    Opener()(url);
    return;
  }
  // On a desktop the link is only logged: opening a browser from the game is left to the
  // platform layer of a real device.
  eng::log::Info("open url: " + url);
}
}  // namespace MiscUtils

}  // namespace wf
