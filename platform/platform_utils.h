#pragma once
// The gateway to the app's native layer. Every operation calls one static method, by name,
// on one of five native class handles and takes a fixed fallback when the handle is empty
// (always on a desktop) or, for the operations marked Android-only, when not on Android.
// The table of native methods below is the contract a native layer must meet.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wf {

namespace PlatformUtils {

enum class NativeClass { activityClass, androidUtility, analyticsHelperClass, userNotificationManagerClass, levelReplaceClass };
inline constexpr int kNativeClassCount = 5;

// Arguments travel as a list: 32-bit ints boxed as ints, strings as strings, or one list of
// strings.
using NativeArg = std::variant<int, std::string, std::vector<std::string>>;
using NativeArgs = std::vector<NativeArg>;
// A native result: nothing (void, or a null string), a string, a bool or an int.
using NativeValue = std::variant<std::monostate, std::string, bool, int>;

// One entry of the contract.
struct NativeMethod {
  std::string_view operation;  // the bridge operation
  NativeClass handle;
  std::string_view method;     // the native static method name
  std::string_view arguments;  // argument list, in order
  std::string_view result;     // "string", "bool", "int" or "void"
  bool androidOnly;
};

inline constexpr std::array<NativeMethod, 29> kNativeMethods{{
    {"GetCachedPath", NativeClass::activityClass, "getDataFilesDir", "", "string", false},
    {"getConfigString", NativeClass::activityClass, "getConfigString",
     "string[10]: upgrade, diamonds, ad_fill, ad_impression, ad_complete, ad_click, purchase_amount, "
     "purchase_count, last_purchase_level, isForce (1/0)",
     "string", false},
    {"GetServerConfig", NativeClass::activityClass, "getConfig", "string key", "string", false},
    {"GetHomeConfigString", NativeClass::activityClass, "getHomeConfig", "", "string", false},
    {"GetViewConfig", NativeClass::activityClass, "getViewConfig", "int viewId", "string", false},
    {"RecordAppEvent", NativeClass::activityClass, "logEvent", "string name", "void", false},
    {"RecordFirstWin", NativeClass::activityClass, "recordFirstWin", "", "void", false},
    {"HideBanner", NativeClass::activityClass, "hideBanner", "", "void", false},
    {"getLoginRewardDiamond", NativeClass::activityClass, "getLoginRewardDiamond", "", "int", true},
    {"recordLoginRewardShown", NativeClass::activityClass, "recordWelcomeBack", "", "void", true},
    {"IsFirstDay", NativeClass::androidUtility, "isFirstDay", "", "bool", true},
    {"RecordGameWinForRating", NativeClass::androidUtility, "recordRatingTriggerEventTimes", "", "void", true},
    {"ShowRatingIfNecessary", NativeClass::androidUtility, "ratingUsOnTrigger", "", "bool", true},
    {"IsHangmanEnabled", NativeClass::androidUtility, "isFuncSwitchOn", "string \"hang_man\"", "bool", false},
    {"IsAppInstalled", NativeClass::androidUtility, "isAppInstalled", "string pkg_appStoreId", "bool", false},
    {"OpenInMarket", NativeClass::androidUtility, "openInMarket", "string pkg_appStoreId", "bool", false},
    {"TrackTrVideoAdClickLog", NativeClass::androidUtility, "trackTrVideoAdClickLog", "string appId, string pkg",
     "void", false},
    {"VersionCode", NativeClass::androidUtility, "getVersionCode", "", "int", false},
    {"GetTestUserGroup", NativeClass::analyticsHelperClass, "getTestUserGroup", "string testId", "string", true},
    {"IsLaunchFromNotification", NativeClass::userNotificationManagerClass, "isFromNotification", "", "bool", false},
    {"ShouldLaunchLuckySpin", NativeClass::userNotificationManagerClass, "shouldLaunchLuckySpin", "", "bool", false},
    {"GetNewGameMode", NativeClass::userNotificationManagerClass, "shouldStartNewMode", "", "int", false},
    {"ReportFirstOperation", NativeClass::userNotificationManagerClass, "recordFirstOperation", "", "void", false},
    {"ReportCurrentMiss", NativeClass::userNotificationManagerClass, "recordCurrentMiss",
     "int miss, string answer, int level, int diamonds", "void", false},
    {"requsetLevelData", NativeClass::levelReplaceClass, "requestLevelData", "int level, int isCallback", "void", false},
    {"getLevelsString", NativeClass::levelReplaceClass, "getLevelData", "int level", "string", false},
    {"IsTestLevel", NativeClass::levelReplaceClass, "isTestLevel", "", "bool", false},
    {"IsReplaceLevel", NativeClass::levelReplaceClass, "isReplaceLevel", "int level", "bool", false},
    {"GetLevelInfoString", NativeClass::levelReplaceClass, "getLevelInfo",
     "int lettersCount, int answersCount, int answersLettersCount", "string", false},
}};

// A native class handle: calls a static method by name. Empty on a desktop.
using NativeHandle = std::function<NativeValue(std::string_view method, const NativeArgs& args)>;

// The one entry point into the native side: nothing ("absent") when the handle is empty.
std::optional<NativeValue> CallNative(NativeClass handle, std::string_view method, const NativeArgs& args = {});

// Attaching a native layer (and tests): open a handle, say whether we run on Android, set
// the device identifier. ResetState() forgets everything and starts the bridge anew at its
// next use.
void SetHandle(NativeClass handle, NativeHandle impl);
bool HasHandle(NativeClass handle);
void SetIsAndroid(bool isAndroid);
bool IsAndroid();
void SetAndroidUuid(std::string uuid);
void ResetState();

// The bridge's own state.
const std::string& androidUuid();
int lastUuidNumber();
bool hasWon();
int parseLastUUidNumber(std::string_view uuid);

// Native operations (fallbacks in comments). Strings that may be null are optional.
std::string GetCachedPath();                           // the persistent data path
std::optional<std::string> getConfigString();          // null
std::optional<std::string> getConfigString(bool isForce);
std::optional<std::string> GetServerConfig(const std::string& key);  // null
std::optional<std::string> GetHomeConfigString();      // null
std::optional<std::string> GetViewConfig(int viewId);  // null
void RecordAppEvent(const std::string& name);
void HideBanner();
int getLoginRewardDiamond();                           // 0, Android only
void recordLoginRewardShown();                         // Android only
bool IsFirstDay();                                     // false, Android only
void RecordGameWinForRating();                         // Android only
bool ShowRatingIfNecessary();                          // false, Android only
bool IsHangmanEnabled();                               // false
bool IsAppInstalled(const std::string& pkg_appStoreId);  // false
bool OpenInMarket(const std::string& pkg_appStoreId);    // false
void TrackTrVideoAdClickLog(const std::string& appId, const std::string& pkg);
std::optional<std::string> GetTestUserGroup(const std::string& testId);  // null, Android only
bool IsLaunchFromNotification();                       // false
bool ShouldLaunchLuckySpin();                          // false
int GetNewGameMode();                                  // 0
void ReportFirstOperation();
void ReportCurrentMiss(int miss, const std::string& answer, int level);
void requsetLevelData(int requestLevel, bool isCallback);
std::string getLevelsString(int requestLevel);         // "" (not null)
bool IsTestLevel();                                    // false
bool IsReplaceLevel(int level);                        // false
std::optional<std::string> GetLevelInfoString(int lettersCount, int answersCount, int answersLettersCount);

// Operations that never reach the native side.
void ReportEvent(const std::string& category, const std::string& action, const std::string& label);
void ReportDebugEvent(const std::string& category, const std::string& action, const std::string& label);
void ContactUs();
void ShareApp();
void RequestNotification();
std::optional<std::string> GetReferKeyword();  // null
bool IsShopStyleList();
bool IsLevelGroupB();
bool IsPercentExtra();
bool IsEqualToUUid(std::string_view value);
int GetBuildNumber();
void Recordwin();

}  // namespace PlatformUtils

namespace PathUtil {
// GetCachedPath() followed directly by fileName (callers pass names beginning with "/").
std::string GetPath(const std::string& fileName);
// The persistent data path followed directly by fileName.
std::string GetPersistentPath(const std::string& fileName);
}  // namespace PathUtil

}  // namespace wf
