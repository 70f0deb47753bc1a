/*
 * Talks to the game's server over HTTP: registers the install, reports progress, receives and
 * claims granted diamonds, sends votes and words, and fetches newer content and landmark pictures.
 * The public calls that need the network start a coroutine on the Host object, which survives
 * scene loads, and return before the answer is there. Grants and votes live in the player
 * preferences; routines load them after a wait rather than carry them across it, because other
 * calls may have changed them meanwhile. A grant moves from pending to paid in
 * MarkShownGrantsPaid, and CoinsClaimed names only paid ones to the server.
 */
#include "server_client/server_utils.h"

#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/game_data.h"
#include "content/languages.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "content/text_utils.h"
#include "content/utils.h"
#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/json/json.h"
#include "engine/services/clock.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "engine/services/image_worker.h"
#include "engine/services/images.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"

namespace wf::ServerUtils {

namespace {

using json = nlohmann::json;

// This accessor and those like it wrap a function-local static, which is made at first use, so a
// setter may run at any point of the start-up.
LuckyRewardShower& Shower() {
  static LuckyRewardShower s;
  return s;
}
std::function<bool()>& SettledCheck() {
  static std::function<bool()> check;
  return check;
}
// With no check installed the screen counts as settled, so grants are not held back for ever.
bool ScreenSettled() { return !SettledCheck() || SettledCheck()(); }

// --- granted diamonds -------------------------------------------------------------------
// {"pending": [[id, diamonds], [id, diamonds, word, lang, version], ...], "paid": [id, ...]}
// under "ServerGrants": pending from the answer that named them to the player's collect, paid
// from then until the server confirms the claim (or stops offering them). The longer form is
// a thank-you for a word the player sent, shown once the content `version` of `lang` is played.
constexpr const char* kGrantsKey = "ServerGrants";
// Caps the pending and the paid list alike. A grant left out because pending is full is not Known,
// so a later offer of it can still be taken.
constexpr std::size_t kMaxKeptGrants = 100;
// Counted in UTF-8 bytes, not letters: 64 bytes hold 32 letters of two bytes each.
constexpr std::size_t kMaxThanksWordBytes = 64;

// One grant as the server named it. An empty `word` marks a plain grant; `lang` and `version` mean
// something only beside a word.
struct PendingGrant {
  std::int64_t id = 0, diamonds = 0;
  std::string word, lang;
  std::int64_t version = 0;
  // A thank-you waits for the content that carries its word; one for another language than
  // the one played is shown as it comes.
  bool Ready() const {
    // For a thank-you in the language being played, version 13 waits while content 12 is in use
    // and becomes ready once 13 is.
    return word.empty() || lang != LanguageUtils::GetGameLanguageCode() || Game::GetGameDataVersion() >= version;
  }
};

struct Grants {
  std::vector<PendingGrant> pending;
  std::vector<std::int64_t> paid;
  // Searches both lists, so a grant that was already paid is not taken for a new one while the
  // server still offers it.
  bool Known(std::int64_t id) const {
    for (const auto& p : pending)
      if (p.id == id) return true;
    return std::find(paid.begin(), paid.end(), id) != paid.end();
  }
};

// The thank-you part of a grant, from the server's answer or the store; false when it is not
// one a dialog may show (a word too long, not text, a language code of other letters).
bool ReadThanks(const json& word, const json& lang, const json& version, PendingGrant& g) {
  // The types are checked before the typed reads below, which throw on a value of another type.
  if (!word.is_string() || !lang.is_string() || !version.is_number_integer()) return false;
  const auto& w = word.get_ref<const std::string&>();
  const auto& l = lang.get_ref<const std::string&>();
  // Bytes that are not proper UTF-8 do not survive the trip to UTF-16 and back unchanged, so the
  // comparison turns them away.
  if (w.empty() || w.size() > kMaxThanksWordBytes || TextUtils::Utf16ToUtf8(TextUtils::Utf8ToUtf16(w)) != w)
    return false;
  // Two to eight lowercase letters: "en" passes, "EN" and "pt-br" do not.
  if (l.size() < 2 || l.size() > 8 || l.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) return false;
  const auto v = version.get<std::int64_t>();
  // Content versions are compared as int elsewhere, so a number outside that range is turned away.
  if (v < 0 || v > INT32_MAX) return false;
  // The grant is filled only after all the checks, so on false it is still the plain grant the
  // caller made.
  g.word = w;
  g.lang = l;
  g.version = v;
  return true;
}

// Reads the stored grants, passing over entries that do not have the expected shape. Text that is
// missing or not a JSON object gives two empty lists, so callers need no error path.
Grants LoadGrants() {
  Grants g;
  json doc = json::parse(CPlayerPrefs::GetString(kGrantsKey, "{}"), nullptr, false);
  if (!doc.is_object()) return g;
  if (auto p = doc.find("pending"); p != doc.end() && p->is_array())
    for (const auto& e : *p) {
      if (!e.is_array() || (e.size() != 2 && e.size() != 5) || !e[0].is_number_integer() ||
          !e[1].is_number_integer())
        continue;
      PendingGrant grant{e[0].get<std::int64_t>(), e[1].get<std::int64_t>(), {}, {}, 0};
      // A stored thank-you that no longer reads is dropped whole, whereas ReceiveGrants keeps such
      // a grant as a plain one.
      if (e.size() == 5 && !ReadThanks(e[2], e[3], e[4], grant)) continue;
      g.pending.push_back(std::move(grant));
    }
  if (auto p = doc.find("paid"); p != doc.end() && p->is_array())
    for (const auto& e : *p)
      if (e.is_number_integer()) g.paid.push_back(e.get<std::int64_t>());
  return g;
}

// Replaces the whole stored value with `g`. Load, change and save must therefore happen without a
// co_await in between, or a change made during the wait is lost.
void SaveGrants(const Grants& g) {
  json pending = json::array(), paid = json::array();
  for (const auto& p : g.pending) {
    // The length of the entry tells the two kinds apart when it is read back: [7, 50] is a plain
    // grant, five members are a thank-you.
    if (p.word.empty())
      pending.push_back({p.id, p.diamonds});
    else
      pending.push_back({p.id, p.diamonds, p.word, p.lang, p.version});
  }
  for (auto id : g.paid) paid.push_back(id);
  CPlayerPrefs::SetString(kGrantsKey, json{{"pending", pending}, {"paid", paid}}.dump());
}

// --- votes ---------------------------------------------------------------------------------
// [[value, levelOrdinal], ...] under "ServerVotes", oldest first: a vote from the moment it is
// cast until the server has answered it, so that one cast before the registration, or in a
// game killed before it went out, is sent by a later run.
constexpr const char* kVotesKey = "ServerVotes";
constexpr std::size_t kMaxKeptVotes = 20;

// `level` is the level that was played when the vote was cast, which may differ from the current
// one by the time it is sent.
struct Vote {
  std::string value;
  std::int64_t level = 0;
};

// Keeps the stored order, which VotesRoutine relies on to send the oldest first. Broken entries
// are skipped one by one, so they do not cost the others.
std::vector<Vote> LoadVotes() {
  std::vector<Vote> votes;
  json doc = json::parse(CPlayerPrefs::GetString(kVotesKey, "[]"), nullptr, false);
  if (!doc.is_array()) return votes;
  for (const auto& e : doc) {
    if (!e.is_array() || e.size() != 2 || !e[0].is_string() || !e[1].is_number_integer()) continue;
    const auto& v = e[0].get_ref<const std::string&>();
    // Only these two values are sent on; an entry with any other is left out, and disappears at
    // the next save.
    if (v != "like" && v != "dislike") continue;
    votes.push_back({v, e[1].get<std::int64_t>()});
  }
  return votes;
}

void SaveVotes(const std::vector<Vote>& votes) {
  json doc = json::array();
  for (const auto& v : votes) doc.push_back({v.value, v.level});
  CPlayerPrefs::SetString(kVotesKey, doc.dump());
}

// True while a routine sends the kept votes (one at a time, so that none goes twice).
bool& VotesSending() {
  static bool sending = false;
  return sending;
}

// The grants the dialog now open shows (their ids), or empty.
std::vector<std::int64_t>& ShownGrants() {
  // Held in memory only: if the game ends with the dialog open, the grants are still stored as
  // pending and can be shown again.
  static std::vector<std::int64_t> shown;
  return shown;
}
std::function<bool()>& SceneCheck() {
  static std::function<bool()> check;
  return check;
}

std::string N(long long v) { return std::to_string(v); }

// The body of an answer as a JSON object; nothing when it is not one.
std::optional<json> ReadObject(const eng::HttpRequest& req) {
  // With false as the last argument the parser reports malformed text as a discarded value instead
  // of throwing.
  json doc = json::parse(req.Text(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  return doc;
}

bool ResultOk(const json& doc) {
  auto it = doc.find("result");
  return it != doc.end() && it->is_string() && it->get<std::string>() == "ok";
}

std::string ErrorText(const eng::HttpRequest& req) {
  // Without an answer there is no status or body to quote. Otherwise the body is cut to 200 bytes
  // to keep the log line short.
  if (req.IsNetworkError()) return req.Error();
  return "HTTP " + std::to_string(req.Status()) + " " + req.Text().substr(0, 200);
}

// True for no answer and for an HTTP error status alike; callers that must tell the two apart,
// such as VotesRoutine, ask the request directly.
bool Failed(const eng::HttpRequest& req) { return req.IsNetworkError() || req.IsHttpError(); }

void Start(eng::Routine routine) { EnsureHost()->StartRoutine(std::move(routine)); }

std::string LandmarkUrl(int chapterIndex) { return Game::GetLandmark(chapterIndex).url(); }

// The built-in picture of a landmark url: the resource named by the url up to its first ".".
std::string ResourceName(const std::string& url) { return url.substr(0, url.find('.')); }

// Hands the reward to the installed shower. With none it is only logged, and the grants behind it
// stay pending because nobody collects them.
void ShowLuckyReward(const LuckyReward& reward) {
  const int diamonds = reward.diamonds;
  if (Shower()) return Shower()(reward);
  // The lucky reward dialog shows itself from here once it exists in the dialog registry.
  eng::log::Info("lucky reward of " + std::to_string(diamonds) + " diamonds (no dialog to show it)");
}

bool& ShowWaiting() {
  static bool waiting = false;
  return waiting;
}

// Waits for a settled screen, then shows what is pending then. One at a time.
eng::Routine ShowGrantsRoutine() {
  // A second routine is not needed: the one already waiting loads the list after its wait, so it
  // also picks up grants that arrive until then.
  if (ShowWaiting()) co_return;
  // Clears the flag in its destructor, so it is reset on every way out, also when the coroutine is
  // destroyed in the middle of its wait.
  struct Waiting {
    Waiting() { ShowWaiting() = true; }
    ~Waiting() { ShowWaiting() = false; }
  } waiting;
  while (!ScreenSettled()) co_await eng::WaitSeconds{0.25f};
  Grants g = LoadGrants();
  std::int64_t sum = 0;
  LuckyReward reward;
  auto& shown = ShownGrants();
  shown.clear();
  for (const auto& p : g.pending) {
    // A thank-you whose content is not in use yet stays pending and is looked at again by a later
    // run.
    if (!p.Ready()) continue;
    sum += p.diamonds;
    // Remembers exactly what this dialog covers, so that MarkShownGrantsPaid does not mark a grant
    // that arrives while it is open.
    shown.push_back(p.id);
    if (p.word.empty()) continue;
    // Upper-cased by the rules of the word's own language, then compared: two grants for the same
    // word show it once, while the diamonds of both count.
    std::string word = TextUtils::Utf16ToUtf8(LanguageUtils::GetCultureUpper(TextUtils::Utf8ToUtf16(p.word), p.lang));
    if (std::find(reward.words.begin(), reward.words.end(), word) == reward.words.end())
      reward.words.push_back(std::move(word));
  }
  if (shown.empty()) co_return;
  // Summed in 64 bits and capped before the cast to int: two grants of 700,000 show as 1,000,000.
  reward.diamonds = static_cast<int>(std::min<std::int64_t>(sum, 1'000'000));
  ShowLuckyReward(reward);
}

// The "grants" of an update's answer: new ones become pending, paid ones that the server still
// offers are claimed again, and paid ones it no longer offers are forgotten.
void ReceiveGrants(const json& list) {
  // Example: paid is [3, 4] and the server offers 4 and 5. Grant 5 becomes pending, 4 is claimed
  // again, and 3 is forgotten because the server has stopped offering it.
  Grants g = LoadGrants();
  std::vector<std::int64_t> offered;
  bool changed = false;
  for (const auto& e : list) {
    if (!e.is_object()) continue;
    auto id = e.find("id"), d = e.find("diamonds");
    if (id == e.end() || d == e.end() || !id->is_number_integer() || !d->is_number_integer()) continue;
    const std::int64_t grant = id->get<std::int64_t>(), diamonds = d->get<std::int64_t>();
    // Ids start at 1, and a grant must bring between 1 and 1,000,000 diamonds; others are ignored
    // and do not count as offered.
    if (grant <= 0 || diamonds <= 0 || diamonds > 1'000'000) continue;
    PendingGrant p{grant, diamonds, {}, {}, 0};
    // A thank-you whose word does not read is paid as a plain grant.
    if (auto w = e.find("word"); w != e.end()) {
      auto l = e.find("lang"), v = e.find("version");
      if (l != e.end() && v != e.end()) ReadThanks(*w, *l, *v, p);
    }
    // Noted even when the grant is already known, since this list decides below which paid grants
    // are still unconfirmed.
    offered.push_back(grant);
    if (!g.Known(grant) && g.pending.size() < kMaxKeptGrants) {
      g.pending.push_back(std::move(p));
      changed = true;
    }
  }
  // `unconfirmed` is a part of `paid`, so comparing sizes is enough to see whether something was
  // dropped.
  const std::size_t before = g.paid.size();
  std::vector<std::int64_t> unconfirmed;
  for (auto id : g.paid)
    if (std::find(offered.begin(), offered.end(), id) != offered.end()) unconfirmed.push_back(id);
  // The server offers the oldest grants first: a paid grant missing from a full list may just
  // be further down it.
  const bool full = list.size() >= 20;
  // With a full list nothing is forgotten, because forgetting a paid grant that the server offers
  // later would make it new and pay it twice.
  if (!full) g.paid = unconfirmed;
  // Saved before the two calls below, as both the claim and the dialog routine read the grants
  // from the store again.
  if (changed || g.paid.size() != before) SaveGrants(g);
  // Guarded because CoinsClaimed with no paid grants would send the plain claim, which names none.
  if (!unconfirmed.empty()) CoinsClaimed();
  if (!g.pending.empty()) Start(ShowGrantsRoutine());
}

// --- routines -------------------------------------------------------------------------

eng::Routine RegisterRoutine() {
  // Asks for a user id and stores it. Any failure just ends the routine and leaves the id as it
  // was; it does not try again by itself.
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

// A store that was lost or restored from an old backup no longer knows this installation: it
// answers every update with "unknown user".
bool UnknownUser(const eng::HttpRequest& req) {
  // Needs both status 400 and the exact result text, so that another bad request does not throw
  // away a valid user id.
  if (!req.IsHttpError() || req.Status() != 400) return false;
  auto doc = ReadObject(req);
  if (!doc) return false;
  auto r = doc->find("result");
  return r != doc->end() && r->is_string() && r->get<std::string>() == "unknown user";
}

// Reports the progress once the install is registered and a scene is loaded, then handles the
// diamonds in the answer. If the server does not know the user, it registers again and repeats the
// report once; a second such answer is treated as an ordinary failure.
eng::Routine UpdateRoutine(int focusValue) {
  std::shared_ptr<eng::HttpRequest> req;
  for (int attempt = 0; attempt < 2; ++attempt) {
    while (!Game::IsRegister()) co_await eng::WaitSeconds{0.5f};
    while (!SomeSceneIsLoaded()) co_await eng::WaitSeconds{0.5f};
    // The path is built after the waits, and anew on each attempt, so it carries the current id,
    // balance and level.
    req = eng::Http().Get(UpdatePath(focusValue), JsonLimit());
    co_await eng::WaitForHttp(req);
    if (attempt > 0 || !UnknownUser(*req)) break;
    // Registers afresh and reports the progress kept on the device under the new id; the
    // grants it had paid belonged to the old id and are not claimed any more.
    eng::log::Warning("the server does not know user " + Game::GetUserID() + ": registering again");
    Grants g = LoadGrants();
    g.paid.clear();
    // The emptied paid list and the emptied id belong together: with only one of them written, old
    // claims could go out under the new id.
    eng::Prefs::Transaction tx;
    SaveGrants(g);
    Game::SetUserID("");
    // Without a successful commit no new registration is started, and the failed answer is
    // reported below.
    if (!tx.Commit()) break;
    Register();
  }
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
      // A list of grants takes precedence over the sum in add_coins, even when the list is empty,
      // so the same diamonds are not shown twice.
      if (auto grants = doc->find("grants"); grants != doc->end() && grants->is_array()) {
        ReceiveGrants(*grants);
      } else if (add > 0) {
        // A server that does not name its grants: shown at once, claimed as a whole.
        ShowLuckyReward({static_cast<int>(std::min<std::int64_t>(add, 1'000'000)), {}});
      }
    } else {
      eng::log::Info("result was not ok");
    }
  }
  // Also reached after a failed request, so the event tells that an update was tried, not that it
  // arrived.
  EventHooks::SendCustomEvent(
      "update", EventHooks::EventParams{{"user_id", Game::GetUserID()},
                                        {"coins", CurrencyController::GetBalance()},
                                        {"max_level", Game::GetUnlockedLevelOrdinal()},
                                        {"focusValue", focusValue},
                                        {"lang", LanguageUtils::GetGameLanguageCode()}});
}

// A vote carries the user id: the kept votes wait for the registration, then go oldest first.
// One the server answered is done with (whatever it said: sending it again changes nothing);
// one that found no server stays for the next run.
eng::Routine VotesRoutine() {
  while (!Game::IsRegister()) co_await eng::WaitSeconds{0.5f};
  // Sends one vote per turn and reads the store again each time, so votes cast during a request
  // are sent by this same loop.
  for (;;) {
    std::vector<Vote> votes = LoadVotes();
    if (votes.empty()) break;
    auto req = eng::Http().Get(PreferPath(votes.front().value, votes.front().level), JsonLimit());
    co_await eng::WaitForHttp(req);
    // Only a missing answer keeps the vote. An error status such as 500 counts as an answer, and
    // the vote is removed.
    if (req->IsNetworkError()) {
      eng::log::Warning(ErrorText(*req));
      break;
    }
    votes = LoadVotes();  // newer ones may have come meanwhile, at the end
    if (!votes.empty()) votes.erase(votes.begin());
    SaveVotes(votes);
  }
  // Both ways out of the loop lead here. If the host is destroyed first, Host::OnDestroy clears
  // the flag instead; left set, it would block later votes.
  VotesSending() = false;
}

// Tells the server which diamonds were collected and, once it confirms, strikes those grants off
// the paid list. Without a confirmation they stay there, and ReceiveGrants claims them again if
// they are still offered.
eng::Routine ClaimRoutine(std::vector<std::int64_t> grants) {
  std::string path = CoinsClaimedPath();
  // The ids follow as one comma-separated value: paid grants 3, 4 and 7 add "&grants=3,4,7".
  if (!grants.empty()) {
    path += "&grants=";
    for (std::size_t i = 0; i < grants.size(); ++i) {
      if (i) path += ',';
      path += std::to_string(grants[i]);
    }
  }
  auto req = eng::Http().Get(path, JsonLimit());
  co_await eng::WaitForHttp(req);
  // A plain claim names no grants, so there is nothing to strike off whatever the answer says.
  if (grants.empty() || Failed(*req)) co_return;
  auto doc = ReadObject(*req);
  if (!doc || !ResultOk(*doc)) co_return;
  // The server has them: they are done with.
  Grants g = LoadGrants();
  auto before = g.paid.size();
  // Removes only the ids this claim named; grants that were paid while the request was under way
  // stay for the next one.
  g.paid.erase(std::remove_if(g.paid.begin(), g.paid.end(),
                              [&](std::int64_t id) { return std::find(grants.begin(), grants.end(), id) != grants.end(); }),
               g.paid.end());
  if (g.paid.size() != before) SaveGrants(g);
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
  // Only the length is checked here, 2 to 16 bytes; whether the game has that language is not
  // decided at this point.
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

// Asks for the newest content version of the played language and downloads the file if it is
// newer. The file goes through several checks before anything is written, and one that fails them
// is remembered with its reason, so that the same version is not fetched at each start.
eng::Routine ContentRoutine() {
  // Language and version are fixed before the first wait, so a language changed meanwhile cannot
  // get this file stored under the wrong name.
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
  // Read as 64 bits so that the range check below sees the real number; the casts to int come only
  // after it.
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
  // A version refused before would only be refused again: it is not fetched at every start.
  if (version == Game::GetRefusedGameDataVersion(lang)) {
    eng::log::Info("content version " + std::to_string(version) + " of " + lang + " was refused before (" +
                   Game::GetRefusedGameDataReason(lang) + "); it is not downloaded again");
    co_return;
  }
  eng::log::Info("version in server is bigger, so we have to download it");
  auto file = eng::Http().Get("/" + Game::GetServerGameDataFileName(lang), ContentLimit());
  co_await eng::WaitForHttp(file);
  // A failed transfer says nothing about the file, so the version is not marked as refused and can
  // be tried again.
  if (Failed(*file)) {
    eng::log::Warning(ErrorText(*file));
    co_return;
  }
  DataStuff::GameData parsed;
  // The one problem let through is left to the parse below, which reports it in its own words.
  if (std::string why = Game::ContentBytesProblem(file->Text()); !why.empty() && why != "is not valid content") {
    eng::log::Error("downloaded content of " + lang + " " + why + "; nothing written");
    Game::SetRefusedGameDataVersion(static_cast<int>(version), lang, "the server's file " + why);
    co_return;
  }
  if (file->Text().empty() || !parsed.ParseFromString(file->Text())) {
    eng::log::Error("downloaded content of " + lang + " is not valid content; nothing written");
    Game::SetRefusedGameDataVersion(static_cast<int>(version), lang, "the server's file is not valid content");
    co_return;
  }
  eng::log::Info("new game data is ok with version " + std::to_string(parsed.version()));
  // What the next start would pass over is not written (it would be fetched again and again).
  if (std::string problem = Game::DownloadedContentProblem(parsed, version); !problem.empty()) {
    eng::log::Error("downloaded content of " + lang + " cannot be used: " + problem + "; nothing written");
    Game::SetRefusedGameDataVersion(static_cast<int>(version), lang, problem);
    co_return;
  }
  // The file first, then its version: a kill between the two leaves the old version, so the
  // new file is simply downloaded again.
  if (!eng::Files::WriteData(Game::GetPersistantGameDataFileName(lang), file->Text())) {
    eng::log::Error("cannot write the downloaded content of " + lang);
    co_return;
  }
  Game::SetDownloadedGameDataVersion(static_cast<int>(version), lang);
}

void SendBadTextureData() {
  EventHooks::SendCustomEvent("BadTextureData", EventHooks::EventParams{{"message", "Downloaded Texture is not okay"}});
}

// Downloads one landmark picture, checks that it decodes, stores the original bytes and announces
// it. `address` is the full address and the key in the two download sets; `url` is the part after
// the base and gives the file name.
eng::Routine ImageRoutine(int chapterIndex, std::string address, std::string url) {
  currentlyDownloading.insert(address);
  eng::log::Info("downloading the image " + address);
  auto req = eng::Http().Get("/" + url, PictureLimit());
  co_await eng::WaitForHttp(req);
  if (Failed(*req)) {
    // Each way out has to take the address off this set: one left behind would count as still
    // downloading and would use up one of the five places.
    currentlyDownloading.erase(address);
    eng::log::Warning(ErrorText(*req));
    co_return;
  }
  // The header first (the size), then the whole picture decoded off the frame path within the
  // picture limits, at its smallest scale: it must decode to the end to be kept.
  const std::string& bytes = req->Text();
  const auto size = eng::Images::PeekSize(bytes.data(), bytes.size());
  // 8 x 600 pixels is refused here without decoding. When the header gives no size, the decode
  // below decides.
  if (size && (size->first < 10 || size->second < 10)) {
    currentlyDownloading.erase(address);
    eng::log::Warning("downloaded image " + address + " is " + std::to_string(size->first) + " x " +
                      std::to_string(size->second) + " pixels, too small to show");
    SendBadTextureData();
    RefusePicture(url, "it is too small to show");
    co_return;
  }
  auto check = eng::ImageDecodeTask::Start(bytes, PictureLimits(1, 1));
  co_await eng::WaitForDecode(check);
  // Removed before the result is judged, which covers all the ways out that follow.
  currentlyDownloading.erase(address);
  if (!check->pixels()) {
    eng::log::Warning("downloaded image " + address + " does not decode: " + check->error());
    SendBadTextureData();
    RefusePicture(url, check->error());
    co_return;
  }
  // The pixels served only as proof that the picture decodes; what gets written is the file as it
  // was received.
  check->pixels().reset();
  // A failed write is no fault of the picture, so it is not refused and a later call may download
  // it again.
  if (!eng::Files::WriteData(Game::GetPersistantBGFileName(url), req->Text())) {
    eng::log::Error("cannot write the image " + address);
    co_return;
  }
  eng::log::Info("successfully downloaded the image " + address);
  // Marked before the event goes out, so a listener that asks IsAlreadyDownloaded gets true.
  alreadyDownloaded.insert(address);
  Reg::EventDispatcher().DispatchEventWith(events::kOnImageDownloaded, chapterIndex);
}

// Reads a stored picture and decodes it within `limits`, giving `done` the pixels or nothing. A
// file that cannot be read or decoded is refused, which also deletes it, so later calls do not
// stumble over it again.
eng::Routine LoadPictureRoutine(std::string url, eng::DecodeLimits limits,
                                std::function<void(std::optional<eng::Pixels>)> done) {
  const std::string name = Game::GetPersistantBGFileName(url);
  // A missing file is reported but not refused, so the picture may still be downloaded.
  if (!eng::Files::DataExists(name)) {
    EventHooks::SendCustomEvent("pathPersistantMainNotExist",
                                EventHooks::EventParams{{"message", std::string("This really impossible")}});
    if (done) done(std::nullopt);
    co_return;
  }
  std::optional<std::string> bytes;
  if (auto path = eng::Files::DataPath(name)) {
    std::error_code ec;
    // The size is asked before reading, so a file over the limit is never loaded into memory. The
    // error code keeps a failed query from throwing.
    const auto fileSize = std::filesystem::file_size(*path, ec);
    if (!ec && fileSize <= PictureLimit()) bytes = eng::Files::ReadData(name);
  }
  std::string error = "cannot read " + name + " (or it is larger than the picture limit)";
  if (bytes) {
    const auto started = std::chrono::steady_clock::now();
    auto task = eng::ImageDecodeTask::Start(std::move(*bytes), limits);
    co_await eng::WaitForDecode(task);
    if (task->pixels()) {
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      eng::log::Info("it took " + std::to_string(static_cast<int>(ms)) + " to create the image from downloaded file");
      if (done) done(std::move(task->pixels()));
      co_return;
    }
    error = task->error();
  }
  EventHooks::SendCustomEvent("ExceptionCreatingTextureFromDownloadedFile", EventHooks::EventParams{{"message", error}});
  RefusePicture(url, error);
  if (done) done(std::nullopt);
}

// One preference entry per picture, holding the time of the refusal in unix seconds as text.
std::string RefusedPictureKey(const std::string& url) { return "refused_picture " + url; }

// Sends the paths one after another and stops at the first that fails, so `done` gets that
// failure. The batches before it have already reached the server and are not taken back.
eng::Routine SubmitRoutine(std::vector<std::string> paths, std::function<void(SubmitResult)> done) {
  SubmitResult result = SubmitResult::Ok;
  for (const auto& path : paths) {
    auto req = eng::Http().Get(path, JsonLimit());
    co_await eng::WaitForHttp(req);
    if (Failed(*req)) {
      eng::log::Warning(ErrorText(*req));
      result = SubmitResult::NetworkError;
    } else if (auto doc = ReadObject(*req)) {
      result = ResultOk(*doc) ? SubmitResult::Ok : SubmitResult::NotOk;
    } else {
      result = SubmitResult::NotJson;
    }
    if (result != SubmitResult::Ok) break;
  }
  if (done) done(result);
}

}  // namespace

Host* Host::instance = nullptr;
void Host::Awake() { instance = this; }
void Host::OnDestroy() {
  // A new host may have taken over while this one was being destroyed; its pointer must not be
  // cleared.
  if (instance == this) instance = nullptr;
  VotesSending() = false;  // its routines go with it
}

// Returns the object that carries the routines, making it at the first call. A host already being
// destroyed does not count, since routines started on it would end with it.
Host* EnsureHost() {
  if (Host::instance && !Host::instance->IsDestroying()) return Host::instance;
  auto* object = eng::GameObject::Create("ServerUtils");
  eng::DontDestroyOnLoad(object);
  return object->AddComponent<Host>();
}

// Trailing slashes are cut because callers join with "/" themselves; the result is also part of
// the keys in the download sets, which must match exactly.
std::string GetUrl() {
  std::string base = eng::Settings::GetString("server_base_url");
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

// The setting comes first; otherwise the machine name from uname is used, and "desktop" alone when
// uname fails.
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

// 65,536 bytes unless set. The floor of 1 also catches negative settings, which would turn into a
// huge size in the unsigned cast.
std::size_t JsonLimit() {
  return static_cast<std::size_t>(std::max<std::int64_t>(1, eng::Settings::GetInt("limits.json_bytes", 65536)));
}
// Starts from the engine's limits for outside pictures and lets settings replace the pixel count
// and the time, each with a lower bound. The fit size is the caller's: ImageRoutine passes 1 x 1
// because it only needs to know that the decode works.
eng::DecodeLimits PictureLimits(int fitWidth, int fitHeight) {
  eng::DecodeLimits l = eng::Images::OutsideLimits();
  l.maxPixels = std::max<std::int64_t>(1, eng::Settings::GetInt("limits.picture_pixels", l.maxPixels));
  if (const auto seconds = eng::Settings::Get("limits.picture_decode_seconds"); seconds.is_number())
    l.maxSeconds = std::max(0.01, seconds.get<double>());
  l.fitWidth = fitWidth;
  l.fitHeight = fitHeight;
  return l;
}

void LoadDownloadedPicture(const std::string& url, int fitWidth, int fitHeight,
                           std::function<void(std::optional<eng::Pixels>)> done) {
  Start(LoadPictureRoutine(url, PictureLimits(fitWidth, fitHeight), std::move(done)));
}

// Removes all traces that would make the picture count as downloaded, the file and the key in the
// set, and stores the time so that IsPictureRefused holds it back for a while.
void RefusePicture(const std::string& url, const std::string& why) {
  eng::Files::RemoveData(Game::GetPersistantBGFileName(url));
  // Must be built the same way as ImageAddress, or the entry is not found and the picture still
  // counts as downloaded.
  alreadyDownloaded.erase(GetUrl() + "/" + url);
  CPlayerPrefs::SetString(RefusedPictureKey(url), std::to_string(eng::Clock::UnixSeconds()));
  CPlayerPrefs::Save();
  eng::log::Warning("the landmark picture " + url + " is refused (" + why + "); it is not kept and not downloaded again for " +
                    std::to_string(static_cast<int>(kRefusedPictureRetryHours)) + " hours");
}

// Says whether a refusal still holds, and deletes its entry once it does not, so a true answer
// turns false by itself after the retry time.
bool IsPictureRefused(const std::string& url) {
  const std::string text = CPlayerPrefs::GetString(RefusedPictureKey(url), "");
  if (text.empty()) return false;
  long long since = 0;
  // Text that is no number, or one too large, throws in stoll. Taken as time 0 it is long past, so
  // the entry is deleted and the picture is tried again.
  try {
    since = std::stoll(text);
  } catch (const std::exception&) {
    since = 0;
  }
  const long long age = eng::Clock::UnixSeconds() - since;
  // A negative age means that the clock was set back; the refusal then ends at once instead of
  // lasting until the clock catches up.
  if (age >= 0 && age < static_cast<long long>(kRefusedPictureRetryHours * 3600)) return true;
  CPlayerPrefs::DeleteKey(RefusedPictureKey(url));  // its time is up: tried again
  return false;
}

// 16 << 20 is 16,777,216 bytes, the default. It bounds both the download and the file that
// LoadPictureRoutine reads back.
std::size_t PictureLimit() {
  return static_cast<std::size_t>(
      std::max<std::int64_t>(1, eng::Settings::GetInt("limits.picture_bytes", 16 << 20)));
}
std::size_t ContentLimit() { return static_cast<std::size_t>(Game::ContentFileLimit()); }

std::string RegisterPath() {
  return "/register?app_id=" + VersionUtils::GetBundleIdentifier() + "&deviceModel=" + DeviceModel() +
         "&os=" + OperatingSystem() + "&lang=" + LanguageUtils::GetGameLanguageCode();
}

// Reads the balance, level and id at the moment of the call, so build the path right before it is
// sent.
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

// For the level being played now. Kept votes use the other overload, with the level stored beside
// them.
std::string PreferPath(const std::string& value) { return PreferPath(value, Game::currentLevelOrdinal); }
std::string PreferPath(const std::string& value, std::int64_t levelOrdinal) {
  return "/prefer?app_id=" + VersionUtils::GetBundleIdentifier() + "&levelOrdinal=" + N(levelOrdinal) +
         "&user_id=" + Game::GetUserID() + "&value=" + value;
}

std::string LatestVersionPath(const std::string& lang, int version) {
  return "/data_latest_version?app_id=" + VersionUtils::GetBundleIdentifier() + "&levelOrdinal=" +
         N(Game::currentLevelOrdinal) + "&lang=" + lang + "&version=" + N(version);
}

std::string SubmissionPath(const std::string& endpoint, const std::string& text) {
  const std::string query = "app_id=" + VersionUtils::GetBundleIdentifier() + "&lang=" +
                            LanguageUtils::GetGameLanguageCode() + "&text=" + text +
                            "&levelOrdinal=" + N(Game::currentLevelOrdinal) + "&user_id=" + Game::GetUserID();
  // The joined query is escaped here, so callers pass `text` as it is.
  return "/" + endpoint + "?" + eng::HttpClient::Escape(query);
}

void SetLuckyRewardShower(LuckyRewardShower shower) { Shower() = std::move(shower); }
void SetScreenSettled(std::function<bool()> check) { SettledCheck() = std::move(check); }

// Counts all that is pending, including thank-yous that wait for newer content, so it can be more
// than the next dialog shows.
int PendingGrantDiamonds() {
  std::int64_t sum = 0;
  for (const auto& p : LoadGrants().pending) sum += p.diamonds;
  return static_cast<int>(std::min<std::int64_t>(sum, 1'000'000));
}

void ShowPendingGrants() {
  if (!LoadGrants().pending.empty()) Start(ShowGrantsRoutine());
}

// Call when the player collects the open reward, and before CoinsClaimed, which names only grants
// found in the paid list. This moves the grants but does not change the balance.
void MarkShownGrantsPaid() {
  auto& shown = ShownGrants();
  if (shown.empty()) return;
  Grants g = LoadGrants();
  for (auto id : shown) {
    auto it = std::find_if(g.pending.begin(), g.pending.end(), [&](const auto& p) { return p.id == id; });
    // A grant no longer pending has been dealt with already and is not entered as paid a second
    // time.
    if (it == g.pending.end()) continue;
    g.pending.erase(it);
    if (g.paid.size() < kMaxKeptGrants) g.paid.push_back(id);
  }
  SaveGrants(g);
  // Emptied so that a second call for the same dialog does nothing.
  shown.clear();
}
void SetSomeSceneIsLoaded(std::function<bool()> check) { SceneCheck() = std::move(check); }
// Counts as loaded when no check is installed, so UpdateRoutine does not wait for ever.
bool SomeSceneIsLoaded() { return !SceneCheck() || SceneCheck()(); }

void Register() { Start(RegisterRoutine()); }
void UpdateWithServer(int focusValue) { Start(UpdateRoutine(focusValue)); }
void CoinsClaimed() {
  // The paid grants, oldest first, as many as one claim takes; a server that named none gets
  // the plain claim.
  std::vector<std::int64_t> paid = LoadGrants().paid;
  // With 25 paid grants the first 20 are claimed now; the other five stay stored for a later
  // claim.
  if (paid.size() > 20) paid.resize(20);
  Start(ClaimRoutine(std::move(paid)));
}
void DetectIPLanguage(std::function<void(std::optional<std::string>)> callback) {
  Start(DetectRoutine(std::move(callback)));
}
void SendPrefer(const std::string& value) {
  // Kept first (saved at once), then sent; the oldest go when too many wait.
  std::vector<Vote> votes = LoadVotes();
  votes.push_back({value, Game::currentLevelOrdinal});
  if (votes.size() > kMaxKeptVotes) votes.erase(votes.begin(), votes.end() - kMaxKeptVotes);
  SaveVotes(votes);
  SendPendingVotes();
}
void SendPendingVotes() {
  if (VotesSending() || LoadVotes().empty()) return;
  // Set before the routine starts, so a second call cannot start another one that sends the same
  // vote.
  VotesSending() = true;
  Start(VotesRoutine());
}
void DownloadGameDataIfNeeded() { Start(ContentRoutine()); }

// The key under which a chapter's picture stands in both download sets.
std::string ImageAddress(int chapterIndex) { return GetUrl() + "/" + LandmarkUrl(chapterIndex); }

// True for a picture in the data folder and for one built into the game, whose resource name is
// the url up to its first dot: "paris.jpg" is looked up as "paris". A hit is remembered, so the
// files are asked only until then.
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

// Does nothing for a picture that is present, on its way or lately refused, so it can be called
// repeatedly for the same chapter.
void DownloadImageIfNeeded(int chapterIndex) {
  if (IsDownloadingOrAlreadyDownloaded(chapterIndex)) return;
  const std::string url = LandmarkUrl(chapterIndex);
  if (IsPictureRefused(url)) {
    eng::log::Info("the picture " + url + " was refused lately; it is not downloaded again yet");
    return;
  }
  Start(ImageRoutine(chapterIndex, ImageAddress(chapterIndex), url));
}

// Starts at most one download per call, for the first picture missing among the unlocked chapter
// and the four after it; further calls fetch the rest.
void DownloadNextLandmarkIfNeeded() {
  if (currentlyDownloading.size() >= 5) {
    eng::log::Info("too many download in progress");
    return;
  }
  const int u = Game::GetUnlockedChapter();
  const int last = Game::GetTotalChapters();
  for (int i = 0; i < 5; ++i) {
    const int c = u + i;
    // With chapter 8 unlocked and 10 in all, the loop looks at 8, 9 and 10 and stops.
    if (c > last) break;
    // A refused picture is passed over here; otherwise it would be chosen on each call and keep
    // the chapters after it waiting.
    if (IsDownloadingOrAlreadyDownloaded(c) || IsPictureRefused(LandmarkUrl(c))) continue;
    eng::log::Info("found something to download : " + std::to_string(c));
    DownloadImageIfNeeded(c);
    return;
  }
  eng::log::Info("noting found to download for the next chapters");
}

// Finds the largest centred part of a w x h picture that has the proportions of W x H. For a 1000
// x 500 area and an 800 x 600 picture the scale is min(1.2, 0.8) = 0.8, which gives 800 x 400 at x
// = 0, y = 100.
Crop CenteredCrop(float W, float H, float w, float h) {
  Crop c;
  // A size of zero or less would divide by zero or turn the result around, so the default crop is
  // returned.
  if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return c;
  const float s = std::min(h / H, w / W);
  // The bounds here and below absorb float rounding that could push the crop just outside the
  // picture.
  c.height = std::min(h, H * s);
  c.width = std::min(w, W * s);
  c.x = std::max(0.0f, (w - c.width) * 0.5f);
  c.y = std::max(0.0f, (h - c.height) * 0.5f);
  return c;
}

// Packs the words, in order, into JSON arrays that stay within the word and byte limits. If two
// words were the limit, a, b, c would give ["a","b"] and ["c"].
std::vector<std::string> SubmissionBatches(const std::vector<std::string>& words) {
  std::vector<std::string> batches;
  json batch = json::array();
  for (const auto& w : words) {
    json next = batch;
    next.push_back(w);
    // The size is measured on the written JSON, so quotes and escapes count. A single word over
    // the byte limit still goes out, alone in its batch, because an empty batch is never closed.
    if (!batch.empty() && (next.size() > kSubmissionBatchWords || next.dump().size() > kSubmissionBatchBytes)) {
      batches.push_back(batch.dump());
      next = json::array({w});
    }
    batch = std::move(next);
  }
  if (!batch.empty()) batches.push_back(batch.dump());
  return batches;
}

// Splits a JSON list of words over several requests and sends them in order. Other text, an empty
// list or a list with something besides strings goes out as one request, so there is always at
// least one answer to report.
void SubmitWords(const std::string& endpoint, const std::string& text,
                 std::function<void(SubmitResult)> done) {
  std::vector<std::string> paths;
  json words = json::parse(text, nullptr, false);
  if (words.is_array() && std::all_of(words.begin(), words.end(), [](const json& w) { return w.is_string(); })) {
    for (const auto& batch : SubmissionBatches(words.get<std::vector<std::string>>()))
      paths.push_back(SubmissionPath(endpoint, batch));
  }
  if (paths.empty()) paths.push_back(SubmissionPath(endpoint, text));  // as it is: the server judges it
  Start(SubmitRoutine(std::move(paths), std::move(done)));
}

// Clears what is held in memory: sets, handlers and flags. Stored grants, votes and refusals
// remain, and routines already started are not stopped.
void ResetState() {
  currentlyDownloading.clear();
  alreadyDownloaded.clear();
  Shower() = nullptr;
  SceneCheck() = nullptr;
  SettledCheck() = nullptr;
  ShownGrants().clear();
  ShowWaiting() = false;
  VotesSending() = false;
}

}  // namespace wf::ServerUtils
