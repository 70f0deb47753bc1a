#pragma once
// The game's client of its server: registration, progress reports (and the diamonds the
// server grants), the language of the player's network, votes, claimed diamonds, the content
// version check and download, and the landmark pictures (on demand and ahead of the player).
//
// Every operation starts a routine on the persistent host component and returns at once;
// the routine sends its GET, is resumed by the main loop when the answer is there, handles
// it and ends. Nothing is retried: the next start, focus change, screen or level tries again.
//
//   ServerUtils::Register();                // start-up, when not registered
//   ServerUtils::UpdateWithServer(1);       // start-up and every focus change (0 on loss)
//   ServerUtils::DownloadGameDataIfNeeded();
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/pixels.h"
#include "engine/services/images.h"

namespace wf::ServerUtils {

// The routines' host: one component on a persistent object "ServerUtils".
class Host : public eng::Component {
 public:
  static Host* instance;
  void Awake() override;
  void OnDestroy() override;
};
// The host, created (persistent) on first use.
Host* EnsureHost();

// The server's base address (setting "server_base_url", no trailing slash).
std::string GetUrl();

// What the requests say about this device. Settings "device_model" and "os" win; otherwise
// the machine and the system's name and release.
std::string DeviceModel();
std::string OperatingSystem();

// Caps on what the server sends (settings limits.json_bytes, limits.picture_bytes,
// limits.content_file_bytes).
std::size_t JsonLimit();
std::size_t PictureLimit();
std::size_t ContentLimit();

// The request paths, with the values as they stand now.
std::string RegisterPath();
std::string UpdatePath(int focusValue);
std::string CoinsClaimedPath();
std::string DetectIPLanguagePath();
std::string PreferPath(const std::string& value);
std::string PreferPath(const std::string& value, std::int64_t levelOrdinal);
std::string LatestVersionPath(const std::string& lang, int version);
// "/submit_difficult_words?" or "/submit_extra_words?" and the whole query escaped as one.
std::string SubmissionPath(const std::string& endpoint, const std::string& text);

// What the lucky reward dialog is to show: the diamonds the server granted and, when some of
// them thank the player for words they sent, those words (as written, upper case in their
// language) that are now in the game.
struct LuckyReward {
  int diamonds = 0;
  std::vector<std::string> words;
};
// Shows the diamonds the server granted. By default the lucky reward dialog over the current
// dialog (normalDiamond, from "home"); replaceable. It is called once a screen has settled
// (see SetScreenSettled) and again at later updates while the grants are not paid. A
// thank-you for a word waits until the game plays the content version that carries the word
// (the next start after its download, or a language change), so that the word the player is
// thanked for counts when they find it.
using LuckyRewardShower = std::function<void(const LuckyReward& reward)>;
void SetLuckyRewardShower(LuckyRewardShower shower);  // nullptr: back to the default
// True while a screen is there that a dialog may open over (no change of screen running);
// the lucky reward waits for it. Replaceable; by default always true.
void SetScreenSettled(std::function<bool()> check);

// Granted diamonds are kept in the preference store ("ServerGrants") from the moment the
// update's answer names them until the player collects them, so that a closed dialog or a
// killed game loses none; a grant already paid is never paid again, and its claim is sent
// until the server has it.
int PendingGrantDiamonds();
// Shows the grants received and not paid yet (at start: those of an earlier run), but for the
// thank-yous whose content is not played yet.
void ShowPendingGrants();
// Marks the grants the lucky reward dialog shows as paid; call in the preference step that
// credits their diamonds, then CoinsClaimed() once it is saved.
void MarkShownGrantsPaid();

// True once a screen has finished loading (the screen controller base sets it); the progress
// update waits for it. Replaceable until the screens set it themselves.
void SetSomeSceneIsLoaded(std::function<bool()> check);
bool SomeSceneIsLoaded();

void Register();
void UpdateWithServer(int focusValue);
void CoinsClaimed();
void DetectIPLanguage(std::function<void(std::optional<std::string>)> callback);
// A vote is kept in the preference store ("ServerVotes", with the level it was cast on) until
// the server has answered it: it waits for the registration, and one that found no server, or a
// game killed before it went out, is sent by SendPendingVotes() at a later start.
void SendPrefer(const std::string& value);
void SendPendingVotes();
void DownloadGameDataIfNeeded();

// Pictures.
inline std::set<std::string> currentlyDownloading;
inline std::set<std::string> alreadyDownloaded;
std::string ImageAddress(int chapterIndex);
bool IsAlreadyDownloaded(int chapterIndex);
bool IsDownloadingOrAlreadyDownloaded(int chapterIndex);
void DownloadImageIfNeeded(int chapterIndex);
void DownloadNextLandmarkIfNeeded();

// Pictures from the server are decoded off the frame path (a thread), within these limits:
// eng::Images::OutsideLimits(), with the settings "limits.picture_pixels" and
// "limits.picture_decode_seconds" where set, covering fitWidth x fitHeight (see
// eng::DecodeLimits).
eng::DecodeLimits PictureLimits(int fitWidth = 0, int fitHeight = 0);
// Decodes the downloaded picture of a landmark url off the frame path; `done` runs on the main
// thread with the picture or, when it is missing or fails (it is then refused, below), nothing.
// A caller that may be gone by then checks its handle in `done`.
void LoadDownloadedPicture(const std::string& url, int fitWidth, int fitHeight,
                           std::function<void(std::optional<eng::Pixels>)> done);
// A picture that did not decode is never kept: its file is removed, and it is not downloaded
// again for kRefusedPictureRetryHours (the server may mend it), logged with why.
inline constexpr double kRefusedPictureRetryHours = 24;
void RefusePicture(const std::string& url, const std::string& why);
bool IsPictureRefused(const std::string& url);

// The largest centred part of a w x h picture with the shape of a W x H area (a cover fit).
struct Crop {
  float x = 0, y = 0, width = 0, height = 0;
};
Crop CenteredCrop(float areaWidth, float areaHeight, float imageWidth, float imageHeight);

// Word submissions of the feedback dialogs. `text` is the JSON array of the words. A list longer
// than the server takes in one request (kSubmissionBatchWords words, kSubmissionBatchBytes of
// JSON) goes in batches, one after the other; `done` tells the first failure, or Ok.
inline constexpr std::size_t kSubmissionBatchWords = 50;
inline constexpr std::size_t kSubmissionBatchBytes = 2048;
enum class SubmitResult { Ok, NetworkError, NotOk, NotJson };
// The batches of a list of words, as JSON arrays.
std::vector<std::string> SubmissionBatches(const std::vector<std::string>& words);
void SubmitWords(const std::string& endpoint, const std::string& text,
                 std::function<void(SubmitResult)> done);

// Forgets the picture sets and the hooks (tests).
void ResetState();

}  // namespace wf::ServerUtils
