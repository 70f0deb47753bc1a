/*
 * Forwards the app's operations to native handles by method name and unpacks the loosely typed
 * results into plain values with a fallback. All of it shares one BridgeState: the setters write
 * it through Raw(), while the operations go through State(), which completes it on first use.
 * Handles should therefore be attached before the first operation, since the build number is
 * fetched at that moment.
 */
#include "platform/platform_utils.h"

#include <array>
#include <cctype>

#include "content/currency.h"
#include "content/progress_cache.h"
#include "content/utils.h"
#include "engine/services/files.h"
#include "platform/report_helper.h"

namespace wf {

namespace PlatformUtils {

namespace {

// The handles are indexed by the numeric value of NativeClass, so the enum and kNativeClassCount
// must stay in step.
struct BridgeState {
  bool initialised = false;
  std::array<NativeHandle, kNativeClassCount> handles;
  bool isAndroid = false;
  bool hasWon = false;
  std::string androidUuid;
  int lastUuidNumber = 0;
  int buildNumber = 0;
};

// Access without initialisation, for the setters and CallNative. The static is built on the first
// call, so it also exists for callers that run during static initialisation.
BridgeState& Raw() {
  static BridgeState state;
  return state;
}

// The state, initialised before the first operation uses it.
BridgeState& State() {
  BridgeState& s = Raw();
  if (!s.initialised) {
    // Set before the native call below, so that a handle calling back into the bridge does not
    // start the initialisation again.
    s.initialised = true;
    // The placeholder is the word itself, whose last letter is no hex digit, so lastUuidNumber
    // becomes 0.
    if (s.androidUuid.empty()) s.androidUuid = "null";
    // Without a handle, or with a result that is not an int, the build number keeps its value, 0
    // at first.
    if (auto code = CallNative(NativeClass::androidUtility, "getVersionCode")) {
      if (const int* v = std::get_if<int>(&*code)) s.buildNumber = *v;
    }
    s.lastUuidNumber = parseLastUUidNumber(s.androidUuid);
  }
  return s;
}

// A missing handle, an empty result and a result of another type all end as nullopt; callers
// cannot tell them apart.
std::optional<std::string> AsString(const std::optional<NativeValue>& v) {
  if (!v) return std::nullopt;
  if (const std::string* s = std::get_if<std::string>(&*v)) return *s;
  return std::nullopt;
}
// No conversion between types: a native int 1 is not taken for true but gives the fallback.
bool AsBool(const std::optional<NativeValue>& v, bool fallback) {
  if (!v) return fallback;
  if (const bool* b = std::get_if<bool>(&*v)) return *b;
  return fallback;
}
int AsInt(const std::optional<NativeValue>& v, int fallback) {
  if (!v) return fallback;
  if (const int* i = std::get_if<int>(&*v)) return *i;
  return fallback;
}

// Android-only operations skip the call entirely elsewhere.
std::optional<NativeValue> CallAndroid(NativeClass handle, std::string_view method, const NativeArgs& args = {}) {
  // Going through State() here also initialises the bridge, so the Android-only operations need no
  // State() line of their own.
  if (!State().isAndroid) return std::nullopt;
  return CallNative(handle, method, args);
}

}  // namespace

// nullopt means that no handle is attached. A void method that did run gives a filled optional
// holding monostate, so the two cases differ here although the As... helpers merge them.
std::optional<NativeValue> CallNative(NativeClass handle, std::string_view method, const NativeArgs& args) {
  const NativeHandle& impl = Raw().handles[static_cast<size_t>(handle)];
  if (!impl) return std::nullopt;
  return impl(method, args);
}

void SetHandle(NativeClass handle, NativeHandle impl) { Raw().handles[static_cast<size_t>(handle)] = std::move(impl); }
bool HasHandle(NativeClass handle) { return static_cast<bool>(Raw().handles[static_cast<size_t>(handle)]); }
void SetIsAndroid(bool isAndroid) { Raw().isAndroid = isAndroid; }
bool IsAndroid() { return Raw().isAndroid; }
// Clearing the flag makes the next State() derive the last digit from the new identifier and ask
// for the version code again. Handles, the Android flag and hasWon are kept.
void SetAndroidUuid(std::string uuid) {
  Raw().androidUuid = std::move(uuid);
  Raw().initialised = false;
}
void ResetState() { Raw() = BridgeState{}; }

const std::string& androidUuid() { return State().androidUuid; }
int lastUuidNumber() { return State().lastUuidNumber; }
bool hasWon() { return State().hasWon; }

// Reads the last character as a hex digit: "...7" gives 7, "...F" gives 15, anything else 0. The
// cast to unsigned char is needed because tolower is undefined for negative char values.
int parseLastUUidNumber(std::string_view uuid) {
  if (uuid.empty()) return 0;
  char c = static_cast<char>(std::tolower(static_cast<unsigned char>(uuid.back())));
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return 10 + (c - 'a');
  return 0;
}

std::string GetCachedPath() {
  // Called for its effect alone: it makes sure the bridge is initialised. The same bare call opens
  // many operations below.
  State();
  if (auto dir = AsString(CallNative(NativeClass::activityClass, "getDataFilesDir"))) return *dir;
  return eng::Files::DataDir().string();
}

std::optional<std::string> getConfigString() { return getConfigString(false); }

std::optional<std::string> getConfigString(bool isForce) {
  State();
  // Checked up front so that the counters and the balance are not collected when nobody would
  // receive them.
  if (!HasHandle(NativeClass::activityClass)) return std::nullopt;
  // The native side tells these values apart by position alone, so their order is part of the
  // contract.
  const ReportHelper::StrategyFields& s = ReportHelper::Strategy;
  std::vector<std::string> values{std::to_string(s.upgrade),
                                  std::to_string(CurrencyController::GetCurrencyAmount()),
                                  std::to_string(s.ad_fill),
                                  std::to_string(s.ad_impression),
                                  std::to_string(s.ad_complete),
                                  std::to_string(s.ad_click),
                                  std::to_string(s.purchase_amount),
                                  std::to_string(s.purchase_count),
                                  std::to_string(s.last_purchase_level),
                                  isForce ? "1" : "0"};
  // The ten strings travel as one argument, a list, and not as ten arguments.
  return AsString(CallNative(NativeClass::activityClass, "getConfigString", {NativeArg(std::move(values))}));
}

std::optional<std::string> GetServerConfig(const std::string& key) {
  State();
  return AsString(CallNative(NativeClass::activityClass, "getConfig", {key}));
}
std::optional<std::string> GetHomeConfigString() {
  State();
  return AsString(CallNative(NativeClass::activityClass, "getHomeConfig"));
}
std::optional<std::string> GetViewConfig(int viewId) {
  State();
  return AsString(CallNative(NativeClass::activityClass, "getViewConfig", {viewId}));
}
void RecordAppEvent(const std::string& name) {
  State();
  CallNative(NativeClass::activityClass, "logEvent", {name});
}
void HideBanner() {
  State();
  CallNative(NativeClass::activityClass, "hideBanner");
}
int getLoginRewardDiamond() { return AsInt(CallAndroid(NativeClass::activityClass, "getLoginRewardDiamond"), 0); }
void recordLoginRewardShown() { CallAndroid(NativeClass::activityClass, "recordWelcomeBack"); }
bool IsFirstDay() { return AsBool(CallAndroid(NativeClass::androidUtility, "isFirstDay"), false); }
void RecordGameWinForRating() { CallAndroid(NativeClass::androidUtility, "recordRatingTriggerEventTimes"); }
bool ShowRatingIfNecessary() { return AsBool(CallAndroid(NativeClass::androidUtility, "ratingUsOnTrigger"), false); }
bool IsHangmanEnabled() {
  State();
  return AsBool(CallNative(NativeClass::androidUtility, "isFuncSwitchOn", {std::string("hang_man")}), false);
}
bool IsAppInstalled(const std::string& pkg_appStoreId) {
  State();
  return AsBool(CallNative(NativeClass::androidUtility, "isAppInstalled", {pkg_appStoreId}), false);
}
bool OpenInMarket(const std::string& pkg_appStoreId) {
  State();
  return AsBool(CallNative(NativeClass::androidUtility, "openInMarket", {pkg_appStoreId}), false);
}
void TrackTrVideoAdClickLog(const std::string& appId, const std::string& pkg) {
  State();
  CallNative(NativeClass::androidUtility, "trackTrVideoAdClickLog", {appId, pkg});
}
std::optional<std::string> GetTestUserGroup(const std::string& testId) {
  return AsString(CallAndroid(NativeClass::analyticsHelperClass, "getTestUserGroup", {testId}));
}
bool IsLaunchFromNotification() {
  State();
  return AsBool(CallNative(NativeClass::userNotificationManagerClass, "isFromNotification"), false);
}
bool ShouldLaunchLuckySpin() {
  State();
  return AsBool(CallNative(NativeClass::userNotificationManagerClass, "shouldLaunchLuckySpin"), false);
}
int GetNewGameMode() {
  State();
  return AsInt(CallNative(NativeClass::userNotificationManagerClass, "shouldStartNewMode"), 0);
}
void ReportFirstOperation() {
  State();
  CallNative(NativeClass::userNotificationManagerClass, "recordFirstOperation");
}
void ReportCurrentMiss(int miss, const std::string& answer, int level) {
  State();
  if (!HasHandle(NativeClass::userNotificationManagerClass)) return;
  // Without an answer the miss count is sent as 0: a call with (3, "", 12) sends 0, "", 12 and the
  // balance.
  int sentMiss = answer.empty() ? 0 : miss;
  CallNative(NativeClass::userNotificationManagerClass, "recordCurrentMiss",
             {sentMiss, answer, level, CurrencyController::GetBalance()});
}
void requsetLevelData(int requestLevel, bool isCallback) {
  State();
  // NativeArg has no bool alternative, so the flag goes over as 1 or 0.
  CallNative(NativeClass::levelReplaceClass, "requestLevelData", {requestLevel, isCallback ? 1 : 0});
}
std::string getLevelsString(int requestLevel) {
  State();
  return AsString(CallNative(NativeClass::levelReplaceClass, "getLevelData", {requestLevel})).value_or("");
}
bool IsTestLevel() {
  State();
  return AsBool(CallNative(NativeClass::levelReplaceClass, "isTestLevel"), false);
}
bool IsReplaceLevel(int level) {
  State();
  return AsBool(CallNative(NativeClass::levelReplaceClass, "isReplaceLevel", {level}), false);
}
std::optional<std::string> GetLevelInfoString(int lettersCount, int answersCount, int answersLettersCount) {
  State();
  return AsString(
      CallNative(NativeClass::levelReplaceClass, "getLevelInfo", {lettersCount, answersCount, answersLettersCount}));
}

// Goes to EventHooks and not through CallNative, so it does not depend on an attached handle.
void ReportEvent(const std::string& category, const std::string& action, const std::string& label) {
  EventHooks::ReportEvent(category, action, label);
}
void ReportDebugEvent(const std::string& category, const std::string& action, const std::string& label) {
  std::string text = "db_" + category + " " + action + " " + label;
  (void)text;
}
void ContactUs() {}
void ShareApp() {}
void RequestNotification() {}
std::optional<std::string> GetReferKeyword() { return std::nullopt; }
bool IsShopStyleList() { return true; }
bool IsLevelGroupB() { return true; }
// True for a last hex digit of 0 to 7, false for 8 to f. An identifier that is not set counts as 0
// and so gives true.
bool IsPercentExtra() { return State().lastUuidNumber < 8; }

bool IsEqualToUUid(std::string_view value) {
  const std::string& uuid = State().androidUuid;
  // Equal sizes are required first, which keeps uuid[i] in range below. An empty value does not
  // match, since State() has replaced an empty identifier with "null".
  if (value.size() != uuid.size()) return false;
  for (size_t i = 0; i < value.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(value[i])) != std::tolower(static_cast<unsigned char>(uuid[i])))
      return false;
  return true;
}

int GetBuildNumber() { return State().buildNumber; }

// Reports the first win once; later calls return early until ResetState. The flag is set even when
// no handle is attached, so a handle attached afterwards does not hear of that win.
void Recordwin() {
  BridgeState& s = State();
  if (s.hasWon) return;
  s.hasWon = true;
  CallNative(NativeClass::activityClass, "recordFirstWin");
}

}  // namespace PlatformUtils

namespace PathUtil {
std::string GetPath(const std::string& fileName) { return PlatformUtils::GetCachedPath() + fileName; }
// Does not ask the native side for its directory, so it can differ from GetPath when a handle
// supplies one.
std::string GetPersistentPath(const std::string& fileName) { return eng::Files::DataDir().string() + fileName; }
}  // namespace PathUtil

}  // namespace wf
