#include "server_client/server_utils.h"

#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/game_data.h"
#include "content/languages.h"
#include "content/progress.h"
#include "content/utils.h"
#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/json/json.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "engine/services/images.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"

namespace wf::ServerUtils {

namespace {

using json = nlohmann::json;

LuckyRewardShower& Shower() {
  static LuckyRewardShower s;
  return s;
}
std::function<bool()>& SceneCheck() {
  static std::function<bool()> check;
  return check;
}

std::string N(long long v) { return std::to_string(v); }

// The body of an answer as a JSON object; nothing when it is not one.
std::optional<json> ReadObject(const eng::HttpRequest& req) {
  json doc = json::parse(req.Text(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  return doc;
}

bool ResultOk(const json& doc) {
  auto it = doc.find("result");
  return it != doc.end() && it->is_string() && it->get<std::string>() == "ok";
}

std::string ErrorText(const eng::HttpRequest& req) {
  if (req.IsNetworkError()) return req.Error();
  return "HTTP " + std::to_string(req.Status()) + " " + req.Text().substr(0, 200);
}

bool Failed(const eng::HttpRequest& req) { return req.IsNetworkError() || req.IsHttpError(); }

void Start(eng::Routine routine) { EnsureHost()->StartRoutine(std::move(routine)); }

std::string LandmarkUrl(int chapterIndex) { return Game::GetLandmark(chapterIndex).url(); }

// The built-in picture of a landmark url: the resource named by the url up to its first ".".
std::string ResourceName(const std::string& url) { return url.substr(0, url.find('.')); }

void ShowLuckyReward(int diamonds) {
  if (Shower()) return Shower()(diamonds);
  // The lucky reward dialog shows itself from here once it exists in the dialog registry.
  eng::log::Info("lucky reward of " + std::to_string(diamonds) + " diamonds (no dialog to show it)");
}

// --- routines -------------------------------------------------------------------------

eng::Routine RegisterRoutine() {
  auto req = eng::Http().Get(RegisterPath(), JsonLimit());
  co_await eng::WaitForHttp(req);
  if (Failed(*req)) {
    eng::log::Warning(ErrorText(*req));
    co_return;
  }
  eng::log::Info(req->Text());
  auto doc = ReadObject(*req);
  if (!doc) co_return;
  if (!ResultOk(*doc)) {
    eng::log::Info("result was not ok");
    co_return;
  }
  auto id = doc->find("user_id");
  if (id == doc->end() || !id->is_string()) co_return;
  // A user id is a short token; anything else is not stored.
  const std::string value = id->get<std::string>();
  if (value.empty() || value.size() > 128) co_return;
  Game::SetUserID(value);
  eng::log::Info("Did register");
  EventHooks::SendCustomEvent("Register", EventHooks::EventParams{{"user_id", value}});
}

eng::Routine UpdateRoutine(int focusValue) {
  while (!Game::IsRegister()) co_await eng::WaitSeconds{0.5f};
  while (!SomeSceneIsLoaded()) co_await eng::WaitSeconds{0.5f};
  auto req = eng::Http().Get(UpdatePath(focusValue), JsonLimit());
  co_await eng::WaitForHttp(req);
  if (Failed(*req)) {
    eng::log::Warning(ErrorText(*req));
  } else {
    eng::log::Info(req->Text());
    auto doc = ReadObject(*req);
    if (!doc) co_return;
    if (ResultOk(*doc)) {
      auto coins = doc->find("add_coins");
      if (coins == doc->end() || !coins->is_number_integer()) co_return;
      const auto add = coins->get<std::int64_t>();
      if (add > 0) ShowLuckyReward(static_cast<int>(std::min<std::int64_t>(add, 1'000'000)));
    } else {
      eng::log::Info("result was not ok");
    }
  }
  EventHooks::SendCustomEvent(
      "update", EventHooks::EventParams{{"user_id", Game::GetUserID()},
                                        {"coins", CurrencyController::GetBalance()},
                                        {"max_level", Game::GetUnlockedLevelOrdinal()},
                                        {"focusValue", focusValue},
                                        {"lang", LanguageUtils::GetGameLanguageCode()}});
}

eng::Routine FireAndForget(std::string path) {
  auto req = eng::Http().Get(path, JsonLimit());
  co_await eng::WaitForHttp(req);
}

eng::Routine DetectRoutine(std::function<void(std::optional<std::string>)> callback) {
  auto req = eng::Http().Get(DetectIPLanguagePath(), JsonLimit());
  co_await eng::WaitForHttp(req);
  if (Failed(*req)) {
    eng::log::Warning(ErrorText(*req));
    if (callback) callback(std::nullopt);
    co_return;
  }
  auto doc = ReadObject(*req);
  if (!doc || !ResultOk(*doc)) co_return;
  auto lang = doc->find("lang");
  if (lang == doc->end()) co_return;
  if (lang->is_string() && lang->get<std::string>().size() >= 2 &&
      lang->get<std::string>().size() <= 16) {
    const std::string code = lang->get<std::string>();
    Game::SetIPLanguage(code);
    eng::log::Info("language detected by ip: " + code);
    if (callback) callback(code);
  } else {
    eng::log::Info("coudn't detect the language");
    if (callback) callback(std::nullopt);
  }
}

eng::Routine ContentRoutine() {
  const std::string lang = LanguageUtils::GetGameLanguageCode();
  const int inUse = Game::GetGameDataVersion();
  auto req = eng::Http().Get(LatestVersionPath(lang, inUse), JsonLimit());
  co_await eng::WaitForHttp(req);
  if (Failed(*req)) {
    eng::log::Warning(ErrorText(*req));
    co_return;
  }
  auto doc = ReadObject(*req);
  if (!doc || !ResultOk(*doc)) co_return;
  auto v = doc->find("version");
  if (v == doc->end() || !v->is_number_integer()) co_return;
  const std::int64_t version = v->get<std::int64_t>();
  if (version == inUse) {
    eng::log::Info("game version is same, no download is needed");
    co_return;
  }
  if (version < inUse) {
    eng::log::Error("version is server is smaller, this shouldn't happen");
    co_return;
  }
  if (version > INT32_MAX) {
    eng::log::Error("content version out of range: " + std::to_string(version));
    co_return;
  }
  eng::log::Info("version in server is bigger, so we have to download it");
  auto file = eng::Http().Get("/" + Game::GetServerGameDataFileName(lang), ContentLimit());
  co_await eng::WaitForHttp(file);
  if (Failed(*file)) {
    eng::log::Warning(ErrorText(*file));
    co_return;
  }
  DataStuff::GameData parsed;
  if (file->Text().empty() || !parsed.ParseFromString(file->Text())) {
    eng::log::Error("downloaded content of " + lang + " is not valid content; nothing written");
    co_return;
  }
  eng::log::Info("new game data is ok with version " + std::to_string(parsed.version()));
  // The file first, then its version: a kill between the two leaves the old version, so the
  // new file is simply downloaded again.
  if (!eng::Files::WriteData(Game::GetPersistantGameDataFileName(lang), file->Text())) {
    eng::log::Error("cannot write the downloaded content of " + lang);
    co_return;
  }
  Game::SetDownloadedGameDataVersion(static_cast<int>(version), lang);
}

eng::Routine ImageRoutine(int chapterIndex, std::string address, std::string url) {
  currentlyDownloading.insert(address);
  eng::log::Info("downloading the image " + address);
  auto req = eng::Http().Get("/" + url, PictureLimit());
  co_await eng::WaitForHttp(req);
  currentlyDownloading.erase(address);
  if (Failed(*req)) {
    eng::log::Warning(ErrorText(*req));
    co_return;
  }
  std::string error;
  auto pixels = eng::Images::Decode(req->Text().data(), req->Text().size(), &error);
  if (!pixels || pixels->width < 10 || pixels->height < 10) {
    if (!pixels) eng::log::Warning("downloaded image " + address + " does not decode: " + error);
    EventHooks::SendCustomEvent("BadTextureData",
                                EventHooks::EventParams{{"message", "Downloaded Texture is not okay"}});
    co_return;
  }
  if (!eng::Files::WriteData(Game::GetPersistantBGFileName(url), req->Text())) {
    eng::log::Error("cannot write the image " + address);
    co_return;
  }
  eng::log::Info("successfully downloaded the image " + address);
  alreadyDownloaded.insert(address);
  Reg::EventDispatcher().DispatchEventWith(events::kOnImageDownloaded, chapterIndex);
}

eng::Routine SubmitRoutine(std::string path, std::function<void(SubmitResult)> done) {
  auto req = eng::Http().Get(path, JsonLimit());
  co_await eng::WaitForHttp(req);
  SubmitResult result = SubmitResult::Ok;
  if (Failed(*req)) {
    eng::log::Warning(ErrorText(*req));
    result = SubmitResult::NetworkError;
  } else if (auto doc = ReadObject(*req)) {
    result = ResultOk(*doc) ? SubmitResult::Ok : SubmitResult::NotOk;
  } else {
    result = SubmitResult::NotJson;
  }
  if (done) done(result);
}

}  // namespace

Host* Host::instance = nullptr;
void Host::Awake() { instance = this; }
void Host::OnDestroy() {
  if (instance == this) instance = nullptr;
}

Host* EnsureHost() {
  if (Host::instance && !Host::instance->IsDestroying()) return Host::instance;
  auto* object = eng::GameObject::Create("ServerUtils");
  eng::DontDestroyOnLoad(object);
  return object->AddComponent<Host>();
}

std::string GetUrl() {
  std::string base = eng::Settings::GetString("server_base_url");
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::string DeviceModel() {
  std::string s = eng::Settings::GetString("device_model");
  if (!s.empty()) return s;
  utsname u{};
  if (uname(&u) != 0) return "desktop";
  return std::string("desktop ") + u.machine;
}

std::string OperatingSystem() {
  std::string s = eng::Settings::GetString("os");
  if (!s.empty()) return s;
  utsname u{};
  if (uname(&u) != 0) return "unknown";
  return std::string(u.sysname) + " " + u.release;
}

std::size_t JsonLimit() {
  return static_cast<std::size_t>(std::max<std::int64_t>(1, eng::Settings::GetInt("limits.json_bytes", 65536)));
}
std::size_t PictureLimit() {
  return static_cast<std::size_t>(
      std::max<std::int64_t>(1, eng::Settings::GetInt("limits.picture_bytes", 16 << 20)));
}
std::size_t ContentLimit() {
  return static_cast<std::size_t>(
      std::max<std::int64_t>(1, eng::Settings::GetInt("limits.content_file_bytes", 32 << 20)));
}

std::string RegisterPath() {
  return "/register?app_id=" + VersionUtils::GetBundleIdentifier() + "&deviceModel=" + DeviceModel() +
         "&os=" + OperatingSystem() + "&lang=" + LanguageUtils::GetGameLanguageCode();
}

std::string UpdatePath(int focusValue) {
  return "/update?user_id=" + Game::GetUserID() + "&coins=" + N(CurrencyController::GetBalance()) +
         "&max_level=" + N(Game::GetUnlockedLevelOrdinal()) + "&focusValue=" + N(focusValue) +
         "&app_version=" + Game::ApplicationVersion() + "&deviceModel=" + DeviceModel() +
         "&os=" + OperatingSystem() + "&lang=" + LanguageUtils::GetGameLanguageCode();
}

std::string CoinsClaimedPath() { return "/coins_claimed?user_id=" + Game::GetUserID(); }

std::string DetectIPLanguagePath() {
  return "/detect_ip_language?app_id=" + VersionUtils::GetBundleIdentifier() +
         "&levelOrdinal=" + N(Game::currentLevelOrdinal) + "&lang=" + LanguageUtils::GetGameLanguageCode();
}

std::string PreferPath(const std::string& value) {
  return "/prefer?app_id=" + VersionUtils::GetBundleIdentifier() + "&levelOrdinal=" +
         N(Game::currentLevelOrdinal) + "&user_id=" + Game::GetUserID() + "&value=" + value;
}

std::string LatestVersionPath(const std::string& lang, int version) {
  return "/data_latest_version?app_id=" + VersionUtils::GetBundleIdentifier() + "&levelOrdinal=" +
         N(Game::currentLevelOrdinal) + "&lang=" + lang + "&version=" + N(version);
}

std::string SubmissionPath(const std::string& endpoint, const std::string& text) {
  const std::string query = "app_id=" + VersionUtils::GetBundleIdentifier() + "&lang=" +
                            LanguageUtils::GetGameLanguageCode() + "&text=" + text +
                            "&levelOrdinal=" + N(Game::currentLevelOrdinal) + "&user_id=" + Game::GetUserID();
  return "/" + endpoint + "?" + eng::HttpClient::Escape(query);
}

void SetLuckyRewardShower(LuckyRewardShower shower) { Shower() = std::move(shower); }
void SetSomeSceneIsLoaded(std::function<bool()> check) { SceneCheck() = std::move(check); }
bool SomeSceneIsLoaded() { return !SceneCheck() || SceneCheck()(); }

void Register() { Start(RegisterRoutine()); }
void UpdateWithServer(int focusValue) { Start(UpdateRoutine(focusValue)); }
void CoinsClaimed() { Start(FireAndForget(CoinsClaimedPath())); }
void DetectIPLanguage(std::function<void(std::optional<std::string>)> callback) {
  Start(DetectRoutine(std::move(callback)));
}
void SendPrefer(const std::string& value) { Start(FireAndForget(PreferPath(value))); }
void DownloadGameDataIfNeeded() { Start(ContentRoutine()); }

std::string ImageAddress(int chapterIndex) { return GetUrl() + "/" + LandmarkUrl(chapterIndex); }

bool IsAlreadyDownloaded(int chapterIndex) {
  const std::string url = LandmarkUrl(chapterIndex);
  const std::string key = GetUrl() + "/" + url;
  if (alreadyDownloaded.count(key)) return true;
  if (eng::Files::DataExists(Game::GetPersistantBGFileName(url)) ||
      eng::Resources::Exists(ResourceName(url))) {
    alreadyDownloaded.insert(key);
    return true;
  }
  return false;
}

bool IsDownloadingOrAlreadyDownloaded(int chapterIndex) {
  if (currentlyDownloading.count(ImageAddress(chapterIndex))) return true;
  return IsAlreadyDownloaded(chapterIndex);
}

void DownloadImageIfNeeded(int chapterIndex) {
  if (IsDownloadingOrAlreadyDownloaded(chapterIndex)) return;
  Start(ImageRoutine(chapterIndex, ImageAddress(chapterIndex), LandmarkUrl(chapterIndex)));
}

void DownloadNextLandmarkIfNeeded() {
  if (currentlyDownloading.size() >= 5) {
    eng::log::Info("too many download in progress");
    return;
  }
  const int u = Game::GetUnlockedChapter();
  const int last = Game::GetTotalChapters();
  for (int i = 0; i < 5; ++i) {
    const int c = u + i;
    if (c > last) break;
    if (IsDownloadingOrAlreadyDownloaded(c)) continue;
    eng::log::Info("found something to download : " + std::to_string(c));
    DownloadImageIfNeeded(c);
    return;
  }
  eng::log::Info("noting found to download for the next chapters");
}

Crop CenteredCrop(float W, float H, float w, float h) {
  Crop c;
  if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return c;
  const float s = std::min(h / H, w / W);
  c.height = std::min(h, H * s);
  c.width = std::min(w, W * s);
  c.x = std::max(0.0f, (w - c.width) * 0.5f);
  c.y = std::max(0.0f, (h - c.height) * 0.5f);
  return c;
}

void SubmitWords(const std::string& endpoint, const std::string& text,
                 std::function<void(SubmitResult)> done) {
  Start(SubmitRoutine(SubmissionPath(endpoint, text), std::move(done)));
}

void ResetState() {
  currentlyDownloading.clear();
  alreadyDownloaded.clear();
  Shower() = nullptr;
  SceneCheck() = nullptr;
}

}  // namespace wf::ServerUtils
