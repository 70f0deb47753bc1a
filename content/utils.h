#pragma once
// Small shared helpers: shuffling, landmark images, number formatting, the support mail and
// store links, collection helpers, and the event hooks that the lower layers report through.
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/pixels.h"

namespace wf {

// Events reported by the game's code. The content layer cannot reach the platform bridge or
// the analytics service directly, so it reports here; the platform layer and tests observe.
namespace EventHooks {
// A custom analytics event: name plus a small parameter map (strings or ints).
using EventValue = std::variant<std::string, int>;
using EventParams = std::map<std::string, EventValue>;

// The bridge's ReportEvent(category, action, label): no effect beyond its observer.
void ReportEvent(const std::string& category, const std::string& action, const std::string& label);
using ReportObserver = std::function<void(const std::string&, const std::string&, const std::string&)>;
ReportObserver SetReportObserver(ReportObserver observer);

// Sends a custom event to the analytics sink (engine/services), or to the replacement set.
void SendCustomEvent(const std::string& name, const std::optional<EventParams>& params = std::nullopt);
using CustomEventSink = std::function<void(const std::string&, const std::optional<EventParams>&)>;
// nullptr restores the engine's analytics sink. Returns the previous replacement.
CustomEventSink SetCustomEventSink(CustomEventSink sink);
}  // namespace EventHooks

namespace MyUtils {
// Random source of the shuffles; a fresh generator per call unless a test fixes the seed.
std::mt19937 NewShuffleGenerator();
void SetShuffleSeed(std::optional<unsigned> seed);

// n = size; while n > 1: k = uniform 0..n-1; n -= 1; swap(k, n).
template <typename T>
void Shuffle(std::vector<T>& list) {
  std::mt19937 rng = NewShuffleGenerator();
  size_t n = list.size();
  while (n > 1) {
    std::uniform_int_distribution<size_t> pick(0, n - 1);
    size_t k = pick(rng);
    --n;
    std::swap(list[k], list[n]);
  }
}

// A built-in resource decoded as an image; nothing when missing or not an image.
// `fitWidth` x `fitHeight`: the size it is shown at (a JPEG is decoded at the nearest scale
// that covers it); 0: full size.
std::optional<eng::Pixels> GetTextureFromResourceText(const std::string& path, int fitWidth = 0, int fitHeight = 0);
// The downloaded landmark picture for a landmark url (see Game::GetPersistantBGFileName),
// decoded here and now within the limits for pictures from outside; the screens decode theirs
// off the frame path (ServerUtils::LoadDownloadedPicture).
std::optional<eng::Pixels> GetTextureFromDownloadedFile(const std::string& path);
// Replaces the file name of the downloaded picture of a landmark url (default:
// Game::GetPersistantBGFileName). nullptr restores the default.
using BGFileNamer = std::function<std::string(const std::string&)>;
void SetPersistantBGFileNamer(BGFileNamer namer);
}  // namespace MyUtils

namespace Formatter {
std::string FormatCoins(long long coins, bool isInfinite);
}

namespace VersionUtils {
std::string GetLocalizedNumber(const std::string& s);
std::string GetBundleIdentifier();
}  // namespace VersionUtils

namespace MiscUtils {
// URL escaping where a space becomes "+", then every "+" becomes "%20".
std::string Escape(std::string_view s);
// The mailto: link SendEmail opens.
std::string BuildEmailLink();
void SendEmail();
std::string GetAppURL();
std::string GetReviewURL();
// Where links are opened (the browser on a desktop); tests replace it.
using UrlOpener = std::function<void(const std::string&)>;
UrlOpener SetUrlOpener(UrlOpener opener);
void OpenURL(const std::string& url);
}  // namespace MiscUtils

namespace CollectionHelper {
// A collection, or a pointer to one (null counts as empty).
template <typename C>
bool IsNullOrEmpty(const C& collection) {
  if constexpr (std::is_pointer_v<C>)
    return collection == nullptr || collection->empty();
  else
    return collection.empty();
}
template <typename T, typename Pred>
std::vector<T> FindAll(const std::vector<T>& items, Pred match) {
  std::vector<T> out;
  for (const T& item : items)
    if (match(item)) out.push_back(item);
  return out;
}
}  // namespace CollectionHelper

}  // namespace wf
