#include "server_client/backup_client.h"

#include <algorithm>
#include <memory>

#include "content/backup/transfer_code.h"
#include "content/backup_prefs.h"
#include "content/currency.h"
#include "content/game_data.h"
#include "content/languages.h"
#include "content/progress.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/json/json_limits.h"
#include "engine/services/clock.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "engine/services/prefs.h"
#include "server_client/server_utils.h"

namespace wf::BackupClient {

namespace {

using json = nlohmann::json;
using eng::Prefs;

struct State {
  bool due = false;
  bool scheduled = false;  // the routine that waits for the minute runs
  bool sending = false;    // a backup is being built or sent
  double lastSentAt = -1e9;
  // The last backup the server took, without its version and time: an unchanged journey is
  // not sent again.
  std::string lastAccepted;
  std::function<void()> restored;
  std::function<void(int)> moved;
};
State& St() {
  static State s;
  return s;
}

void Start(eng::Routine routine) { ServerUtils::EnsureHost()->StartRoutine(std::move(routine)); }

// The answer as a JSON object; nothing when it is not one (or too deep to read).
std::optional<json> ReadObject(const eng::HttpRequest& req) {
  if (!eng::JsonDepthWithin(req.Text(), 8)) return std::nullopt;
  json doc = json::parse(req.Text(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  return doc;
}

std::string ResultOf(const json& doc) {
  auto it = doc.find("result");
  return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string ErrorText(const eng::HttpRequest& req) {
  if (req.IsNetworkError()) return req.Error();
  return "HTTP " + std::to_string(req.Status()) + " " + req.Text().substr(0, 200);
}

// A non-negative integer member, or nothing.
std::optional<std::int64_t> Count(const json& doc, const char* name) {
  auto it = doc.find(name);
  if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
  const auto v = it->get<std::int64_t>();
  if (v < 0) return std::nullopt;
  return v;
}

std::size_t BackupAnswerLimit() {
  // A redemption carries a whole backup in base64.
  return std::max(ServerUtils::JsonLimit(), backup::kMaxPackedBytes / 3 * 4 + 64 * 1024);
}

// The moved totals of a "moved" answer, taken off this install: the diamonds (and the extra
// words towards the bonus) that went to another install since the last time, in one step with
// the totals now taken. Taking off the same totals again takes nothing.
void TakeMovedOff(const json& doc) {
  auto m = doc.find("moved");
  if (m == doc.end() || !m->is_object()) return;
  auto count = Count(*m, "count"), balance = Count(*m, "balance"), extra = Count(*m, "extra_words");
  if (!count || !balance || !extra) return;
  const backup::Moved taken = BackupPrefs::ReadMoved();
  if (*count <= taken.count) return;
  const std::int64_t diamonds = std::max<std::int64_t>(0, *balance - taken.balance);
  const std::int64_t words = std::max<std::int64_t>(0, *extra - taken.extraWords);
  const int before = CurrencyController::GetBalance();
  const int after = static_cast<int>(std::max<std::int64_t>(0, before - diamonds));
  {
    Prefs::Transaction tx;
    Prefs::SetInt(PrefKeys::CURRENCY_AMOUNT, after);
    Game::SetExtraWordsCount(static_cast<int>(std::max<std::int64_t>(0, Game::GetAllUnreceivedExtraWordsCount() - words)));
    BackupPrefs::WriteMoved({*count, *balance, *extra});
    if (!tx.Commit()) eng::log::Error("backup: the move to another install is not on disk yet; kept in memory");
  }
  eng::log::Info("backup: the journey moved to another install; " + std::to_string(before - after) +
                 " diamonds taken off this one");
  if (St().moved) St().moved(before - after);
}

// --- building -------------------------------------------------------------------------------

// How much of a backup's work goes into one frame: level states parsed, bytes packed.
constexpr int kStatesPerFrame = 150;
constexpr std::size_t kPackedPerFrame = 64 * 1024;

// A level state as parsed for an earlier backup: its text then, and its flags.
struct ParsedState {
  std::string text;
  std::optional<backup::LevelMarks> marks;
};
struct BuildCache {
  bool warmedUp = false;  // the store's listings are in memory
  std::map<std::pair<std::string, int>, ParsedState> states;
};
BuildCache& Cache() {
  static BuildCache c;
  return c;
}

struct Built {
  backup::Snapshot install;                     // without its languages
  std::map<std::string, std::string> journeys;  // each language's part, written
};

// A backup over frames. Once per run the store's listings are read, a part a frame. Then the
// install's values and every journey's stored texts in one frame (a hint and its diamonds are
// never half in a backup); then the states parsed, a few hundred a frame (those unchanged since
// the last backup are not parsed again), each language written in a frame of its own.
eng::Routine Build(std::shared_ptr<Built> out) {
  BuildCache& cache = Cache();
  if (!cache.warmedUp) {
    for (int part = 0; part < BackupPrefs::kWarmUpParts; ++part) {
      BackupPrefs::WarmUp(part);
      co_await eng::NextFrame{};
    }
    cache.warmedUp = true;
  }
  out->install = BackupPrefs::ReadInstall();
  out->install.appVersion = Game::ApplicationVersion().substr(0, 64);
  auto stored = std::make_shared<std::map<std::string, BackupPrefs::StoredJourney>>(BackupPrefs::ReadStored());
  std::map<std::pair<std::string, int>, ParsedState> seen;
  int parsed = 0;
  for (auto& [code, raw] : *stored) {
    co_await eng::NextFrame{};
    backup::Journey j;
    j.unlocked = raw.unlocked;
    j.xp = raw.xp;
    j.rewardedLevels = std::move(raw.rewardedLevels);
    j.rewardedChapters = std::move(raw.rewardedChapters);
    for (auto& [index, text] : raw.states) {
      const auto key = std::make_pair(code, index);
      ParsedState state;
      if (auto it = cache.states.find(key); it != cache.states.end() && it->second.text == text) {
        state = std::move(it->second);
      } else {
        state.marks = BackupPrefs::MarksOf(index, text);
        state.text = std::move(text);
        if (++parsed % kStatesPerFrame == 0) co_await eng::NextFrame{};
      }
      if (state.marks && !state.marks->Empty()) j.levels.push_back(*state.marks);
      seen.emplace(key, std::move(state));
    }
    if (BackupPrefs::HasProgress(j)) {
      co_await eng::NextFrame{};
      out->journeys.emplace(code, backup::JourneyJson(j));
    }
  }
  cache.states = std::move(seen);  // what is no longer stored is forgotten
}

// Sends the snapshot built into `out`; `done` gets the result.
eng::Routine SendRoutine(std::function<void(SendResult)> done) {
  auto finish = [&](SendResult r) {
    St().sending = false;
    if (done) done(r);
  };
  if (!Game::IsRegister()) {
    finish(SendResult::NotRegistered);
    co_return;
  }
  St().sending = true;
  auto built = std::make_shared<Built>();
  co_await Build(built);
  std::string comparable = backup::ToJson(built->install, built->journeys);
  if (comparable == St().lastAccepted) {
    finish(SendResult::Unchanged);
    co_return;
  }
  // The version is written before the backup leaves: a backup lost on the way only skips one.
  const int version = std::max(0, Prefs::GetInt(BackupPrefs::kVersionKey, 0)) + 1;
  Prefs::SetInt(BackupPrefs::kVersionKey, version);
  built->install.version = version;
  built->install.made = eng::Clock::UnixSeconds();
  auto packer = std::make_shared<backup::Packer>(backup::ToJson(built->install, built->journeys));
  do co_await eng::NextFrame{};
  while (!packer->Step(kPackedPerFrame));
  const std::string packed = packer->Take();
  if (packed.empty()) {
    eng::log::Error("backup: the journey could not be packed");
    finish(SendResult::NotOk);
    co_return;
  }
  const std::string path =
      "/backup?user_id=" + Game::GetUserID() + "&checksum=" + backup::Checksum(packed);
  St().lastSentAt = eng::Time::unscaledTime();  // the minute counts from the backup that went out
  auto req = eng::Http().Post(path, packed, "application/octet-stream", ServerUtils::JsonLimit());
  co_await eng::WaitForHttp(req);
  if (req->IsNetworkError() || (req->IsHttpError() && req->Status() != 409)) {
    eng::log::Warning("backup: " + ErrorText(*req));
    finish(SendResult::NetworkError);
    co_return;
  }
  auto doc = ReadObject(*req);
  const std::string result = doc ? ResultOf(*doc) : std::string();
  if (result == "ok") {
    eng::log::Info("backup: version " + std::to_string(version) + " kept by the server (" +
                   std::to_string(packed.size()) + " bytes)");
    St().lastAccepted = std::move(comparable);
    finish(SendResult::Sent);
  } else if (result == "older") {
    eng::log::Warning("backup: the server keeps a newer backup of this install (" + req->Text().substr(0, 100) + ")");
    finish(SendResult::Older);
  } else if (result == "moved") {
    TakeMovedOff(*doc);
    finish(SendResult::Moved);
  } else {
    eng::log::Warning("backup: the server's answer is not ok: " + req->Text().substr(0, 200));
    finish(SendResult::NotOk);
  }
}

// Waits for the registration and the minute, then sends; again while one was asked meanwhile.
eng::Routine Scheduler() {
  St().scheduled = true;
  while (St().due) {
    while (!Game::IsRegister() || St().sending) co_await eng::WaitRealSeconds{0.5f};
    const double wait = St().lastSentAt + kSecondsBetweenBackups - eng::Time::unscaledTime();
    if (wait > 0) {
      co_await eng::WaitRealSeconds{static_cast<float>(wait)};
      continue;
    }
    St().due = false;
    SendResult after = SendResult::NotOk;
    co_await SendRoutine([&after](SendResult r) { after = r; });
    // A moved journey: the next backup carries the move taken off (after the minute).
    if (after == SendResult::Moved) St().due = true;
  }
  St().scheduled = false;
}

// --- codes --------------------------------------------------------------------------------

eng::Routine CodeRoutine(std::function<void(CodeResult)> done) {
  CodeResult out;
  auto finish = [&](CodeResult::Kind kind) {
    out.kind = kind;
    if (done) done(out);
  };
  if (!Game::IsRegister()) {
    finish(CodeResult::NotRegistered);
    co_return;
  }
  // The code moves the newest journey: a backup first (twice when this install had moved
  // before and takes that off now).
  for (int round = 0; round < 2; ++round) {
    while (St().sending) co_await eng::NextFrame{};
    SendResult sent = SendResult::NotOk;
    co_await SendRoutine([&sent](SendResult r) { sent = r; });
    if (sent == SendResult::NetworkError) {
      finish(CodeResult::NetworkError);
      co_return;
    }
    if (sent != SendResult::Moved) break;
  }
  auto req = eng::Http().Get("/transfer_code?user_id=" + Game::GetUserID(), ServerUtils::JsonLimit());
  co_await eng::WaitForHttp(req);
  if (req->Status() == 429) {
    finish(CodeResult::TooMany);
    co_return;
  }
  if (req->IsNetworkError() || req->IsHttpError()) {
    eng::log::Warning("transfer code: " + ErrorText(*req));
    finish(CodeResult::NetworkError);
    co_return;
  }
  auto doc = ReadObject(*req);
  const std::string result = doc ? ResultOf(*doc) : std::string();
  if (result == "no backup" || result == "moved") {
    if (result == "moved") TakeMovedOff(*doc);
    finish(CodeResult::NoBackup);
    co_return;
  }
  std::optional<std::string> code;
  std::optional<std::int64_t> expires;
  if (result == "ok") {
    auto it = doc->find("code");
    if (it != doc->end() && it->is_string()) code = backup::NormaliseCode(it->get<std::string>());
    expires = Count(*doc, "expires_at");
  }
  if (!code || !expires) {
    eng::log::Warning("transfer code: the server's answer is not a code: " + req->Text().substr(0, 200));
    finish(CodeResult::NotOk);
    co_return;
  }
  out.code = backup::GroupCode(*code);
  out.expiresAt = *expires;
  eng::log::Info("transfer code issued, valid until " + std::to_string(out.expiresAt));
  finish(CodeResult::Ok);
}

// The kinds a look-up or a redemption answer shares.
enum class Answer { Ok, Invalid, OwnCode, TooMany, NetworkError, NotOk };
Answer Judge(const eng::HttpRequest& req, std::optional<json>& doc) {
  if (req.Status() == 429) return Answer::TooMany;
  if (req.IsNetworkError() || req.IsHttpError()) {
    eng::log::Warning("transfer: " + ErrorText(req));
    return Answer::NetworkError;
  }
  doc = ReadObject(req);
  const std::string result = doc ? ResultOf(*doc) : std::string();
  if (result == "ok") return Answer::Ok;
  if (result == "invalid code") return Answer::Invalid;
  if (result == "own code") return Answer::OwnCode;
  eng::log::Warning("transfer: the server's answer is not ok: " + req.Text().substr(0, 200));
  return Answer::NotOk;
}

std::string CodePath(const char* endpoint, const std::string& code) {
  return std::string(endpoint) + "?user_id=" + Game::GetUserID() + "&code=" + code;
}

eng::Routine PreviewRoutine(std::string code, std::function<void(Preview)> done) {
  Preview out;
  auto finish = [&](Preview::Kind kind) {
    out.kind = kind;
    if (done) done(out);
  };
  auto req = eng::Http().Get(CodePath("/transfer_preview", code), ServerUtils::JsonLimit());
  co_await eng::WaitForHttp(req);
  std::optional<json> doc;
  switch (Judge(*req, doc)) {
    case Answer::Invalid: finish(Preview::Invalid); co_return;
    case Answer::OwnCode: finish(Preview::OwnCode); co_return;
    case Answer::TooMany: finish(Preview::TooMany); co_return;
    case Answer::NetworkError: finish(Preview::NetworkError); co_return;
    case Answer::NotOk: finish(Preview::NotOk); co_return;
    case Answer::Ok: break;
  }
  auto levels = doc->find("levels");
  auto balance = Count(*doc, "balance");
  if (levels == doc->end() || !levels->is_object() || levels->size() > 16 || !balance || *balance > INT32_MAX) {
    finish(Preview::NotOk);
    co_return;
  }
  for (const auto& [lang, level] : levels->items()) {
    if (!LanguageUtils::IsSupportedCode(lang) || !level.is_number_integer() || level.get<std::int64_t>() < 1 ||
        level.get<std::int64_t>() > 100000) {
      finish(Preview::NotOk);
      co_return;
    }
    out.backup.levels[lang] = level.get<int>();
  }
  out.backup.balance = static_cast<int>(*balance);
  out.backup.extraWords = static_cast<int>(std::min<std::int64_t>(Count(*doc, "extra_words").value_or(0), INT32_MAX));
  // What this install will have: the further journey per language, the merged diamonds.
  for (std::string_view lang : LanguageUtils::codes) {
    const std::string code(lang);
    const int own = Game::GetUnlockedLevelOrdinal(lang);
    auto it = out.backup.levels.find(code);
    const int level = std::max(own, it == out.backup.levels.end() ? 1 : it->second);
    if (level > 1) out.levels[code] = level;
  }
  out.diamonds = backup::MergedBalance(CurrencyController::GetBalance(), out.backup.balance);
  finish(Preview::Ok);
}

// The codes written down before their redemption, oldest first.
std::vector<std::string> PendingCodes() {
  std::vector<std::string> out;
  const std::string text = Prefs::GetString(kPendingRestoreKey);
  if (text.empty() || text.size() > 1024 || !eng::JsonDepthWithin(text, 2)) return out;
  json doc = json::parse(text, nullptr, false);
  if (!doc.is_array()) return out;
  for (const auto& v : doc)
    if (v.is_string())
      if (auto code = backup::NormaliseCode(v.get<std::string>())) out.push_back(*code);
  return out;
}

void WritePending(const std::vector<std::string>& codes) {
  if (codes.empty())
    Prefs::DeleteKey(kPendingRestoreKey);
  else
    Prefs::SetString(kPendingRestoreKey, json(codes).dump());
}

void AddPending(const std::string& code) {
  std::vector<std::string> codes = PendingCodes();
  if (std::find(codes.begin(), codes.end(), code) != codes.end()) return;
  codes.push_back(code);
  if (codes.size() > 5) codes.erase(codes.begin());
  WritePending(codes);
}

void RemovePending(const std::string& code) {
  std::vector<std::string> codes = PendingCodes();
  std::erase(codes, code);
  WritePending(codes);
}

std::vector<std::int64_t> AppliedTransfers() {
  std::vector<std::int64_t> out;
  const std::string text = Prefs::GetString(kRestoredKey);
  if (text.empty() || text.size() > 4096 || !eng::JsonDepthWithin(text, 2)) return out;
  json doc = json::parse(text, nullptr, false);
  if (!doc.is_array()) return out;
  for (const auto& v : doc)
    if (v.is_number_integer()) out.push_back(v.get<std::int64_t>());
  return out;
}

// Applies a redeemed backup, once per transfer, in one step with the end of the pending mark.
RestoreResult Apply(const std::string& code, const json& doc) {
  auto transfer = Count(doc, "transfer");
  auto body = doc.find("backup");
  auto checksum = doc.find("checksum");
  if (!transfer || body == doc.end() || !body->is_string() || checksum == doc.end() || !checksum->is_string())
    return RestoreResult::NotOk;
  std::vector<std::int64_t> applied = AppliedTransfers();
  if (std::find(applied.begin(), applied.end(), *transfer) != applied.end()) {
    eng::log::Info("restore: transfer " + std::to_string(*transfer) + " was applied before");
    RemovePending(code);
    return RestoreResult::Restored;
  }
  auto packed = backup::FromBase64(body->get<std::string>());
  if (!packed || backup::Checksum(*packed) != checksum->get<std::string>()) {
    eng::log::Warning("restore: the backup did not arrive whole");
    return RestoreResult::NotOk;
  }
  std::string why;
  auto theirs = backup::Unpack(*packed, &why);
  if (!theirs) {
    eng::log::Warning("restore: " + why);
    return RestoreResult::NotOk;
  }
  const backup::Snapshot own = BackupPrefs::Read();
  const backup::Snapshot merged =
      backup::Merge(own, *theirs, {eng::Clock::DayOfYear(), eng::Clock::UnixSeconds()});
  applied.push_back(*transfer);
  if (applied.size() > 20) applied.erase(applied.begin());
  {
    Prefs::Transaction tx;
    BackupPrefs::Write(merged);
    Prefs::SetString(kRestoredKey, json(applied).dump());
    RemovePending(code);
    if (!tx.Commit()) eng::log::Error("restore: the journey is not on disk yet; it is kept and written as one");
  }
  if (!BackupPrefs::ApplySwitches(merged)) eng::log::Warning("restore: the sound switches could not be saved");
  eng::log::Info("restore: transfer " + std::to_string(*transfer) + " applied; balance " +
                 std::to_string(own.balance) + " -> " + std::to_string(merged.balance));
  return RestoreResult::Restored;
}

eng::Routine RestoreRoutine(std::string code, std::function<void(RestoreResult)> done) {
  // Written down first: whatever happens to this run, the next start finishes the restore.
  AddPending(code);
  RestoreResult result = RestoreResult::NotOk;
  auto req = eng::Http().Get(CodePath("/transfer_redeem", code), BackupAnswerLimit());
  co_await eng::WaitForHttp(req);
  std::optional<json> doc;
  switch (Judge(*req, doc)) {
    case Answer::Ok: result = Apply(code, *doc); break;
    case Answer::Invalid: result = RestoreResult::Invalid; break;
    case Answer::OwnCode: result = RestoreResult::OwnCode; break;
    case Answer::TooMany: result = RestoreResult::TooMany; break;
    case Answer::NetworkError: result = RestoreResult::NetworkError; break;
    case Answer::NotOk: result = RestoreResult::NotOk; break;
  }
  // A code the server refuses will not come back: the mark goes. Anything else (no answer, a
  // broken one) keeps it for the next start.
  if (result == RestoreResult::Invalid || result == RestoreResult::OwnCode) RemovePending(code);
  if (result == RestoreResult::Restored) {
    if (St().restored) St().restored();
    BackupSoon();
  }
  if (done) done(result);
}

}  // namespace

void BackupSoon() {
  St().due = true;
  if (!St().scheduled) Start(Scheduler());
}

void SendNow(std::function<void(SendResult)> done) { Start(SendRoutine(std::move(done))); }

void RequestCode(std::function<void(CodeResult)> done) { Start(CodeRoutine(std::move(done))); }

void PreviewCode(const std::string& typed, std::function<void(Preview)> done) {
  auto code = backup::NormaliseCode(typed);
  if (!code || !Game::IsRegister()) {
    Preview p;
    p.kind = !code ? Preview::Invalid : Preview::NotRegistered;
    if (done) done(p);
    return;
  }
  Start(PreviewRoutine(*code, std::move(done)));
}

void Restore(const std::string& typed, std::function<void(RestoreResult)> done) {
  auto code = backup::NormaliseCode(typed);
  if (!code || !Game::IsRegister()) {
    if (done) done(!code ? RestoreResult::Invalid : RestoreResult::NotRegistered);
    return;
  }
  Start(RestoreRoutine(*code, std::move(done)));
}

bool HasPendingRestore() { return !PendingCodes().empty(); }

void ResumePendingRestore(std::function<void(RestoreResult)> done) {
  for (const std::string& code : PendingCodes()) {
    eng::log::Info("restore: finishing a restore that was cut short");
    Restore(code, done);
  }
}

void SetRestoredHandler(std::function<void()> handler) { St().restored = std::move(handler); }
void SetMovedHandler(std::function<void(int)> handler) { St().moved = std::move(handler); }

backup::Snapshot Snapshot() {
  backup::Snapshot s = BackupPrefs::Read();
  s.appVersion = Game::ApplicationVersion().substr(0, 64);
  return s;
}

void ResetState() {
  St() = State{};
  Cache() = BuildCache{};
}

}  // namespace wf::BackupClient
