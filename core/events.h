#pragma once
// Every event the game sends on the bus (Reg::EventDispatcher()), by name: senders and
// listeners name them from here, never with a string of their own. For each: its record, who
// sends it and who listens.
//
// A few are sent and heard by nobody (marked "nobody listens"): they are the bus's published
// moments (a dialog opened, a payment failed), kept for whoever wants them next; one is heard
// and never sent (claimNewbieGiftPack, for a gift pack that no part of the game offers yet).
namespace wf::events {

// AppEventOf<float>: seconds over which the diamond counters run to the balance. Sent by the
// screen controllers' reward flight, the payment success dialog and the diamond flight when
// its diamonds arrive; heard by the home screen, the play screen and the shop.
inline constexpr const char* kAnimateCurrency = "animateCurrency";

// AppEventOf<int>: diamonds to credit with a flight to the counter. Sent by the log-in and
// lucky reward dialogs and the free-hint collection; heard by the current screen controller.
inline constexpr const char* kAddSomeRewards = "AddSomeRewards";

// AppEventOf<int, eng::ui::RectTransform*>: an extra-word bonus just paid (its diamonds are
// credited already) and where its flight starts. Sent by the extra-words dialog's collect;
// heard by the play screen, which flies the bonus to its diamond counter.
inline constexpr const char* kAddExtraWordBonus = "addExtraWordBonus";

// AppEventOf<int>: the chapter whose landmark picture was just stored. Sent by the picture
// download; heard by the play screen and the picture dialog.
inline constexpr const char* kOnImageDownloaded = "OnImageDownloaded";

// AppEventOf<float> (0.5): the end of the open animation of the missing-words dialog, heard by
// that dialog.
inline constexpr const char* kLoadLevelInDialog = "LoadLevelInDialog";

// AppEventOf<DialogType>, sent by the dialog stack: a dialog was pushed or shown again; the
// top dialog closed with none left below; any dialog of the stack closed. Nobody listens.
inline constexpr const char* kDialogOpened = "dialogOpened";
inline constexpr const char* kDialogsCleared = "dialogsCleared";
inline constexpr const char* kDialogCleared = "dialogCleared";

// AppEvent: a clear dialog's continue closed it (not after a chapter gift's collection). The
// play screen hears the continue through the dialog's parameter instead; nobody listens.
inline constexpr const char* kClearDialogClosed = "clearDialogClosed";

// AppEvent: the free hint was taken or the shop opened over it. Nobody listens.
inline constexpr const char* kHideFreeHint = "hideFreeHint";

// AppEventOf<std::string, int>: a compliment's action name and its diamonds. Nobody listens.
inline constexpr const char* kAddDiamondsAction = "addDiamondsAction";

// AppEventOf<std::string>: the pack of a purchase just credited, heard by the shop; the
// failure's message, which nobody listens to.
inline constexpr const char* kPaymentSuccessed = "paymentSuccessed";
inline constexpr const char* kPaymentFailed = "paymentFailed";

// AppEventOf<int>: heard by the remote configuration; nothing sends it yet.
inline constexpr const char* kClaimNewbieGiftPack = "claimNewbieGiftPack";

// AppEventOf<std::string, std::string> (the old code, the new code): the game language
// changed and the new language's content and progress are loaded. Sent by ChangeGameLanguage
// (dialogs/help/language_dialog.h); heard by the content download check, the play screen
// (which sets the new language's level up), the home screen and its picture, the level list
// and the map.
inline constexpr const char* kGameLanguageChanged = "gameLanguageChanged";

// AppEventOf<int> (the level ordinal): a level was cleared and its clear dialog left with
// continue, its rewards paid. Sent by the play screen; heard by the journey's backup.
inline constexpr const char* kLevelCleared = "levelCleared";

// AppEvent: a journey from another phone was restored and the player closed the dialog that
// said so. Sent by the code dialog ("I have a code"); heard by the app's wiring, which takes
// the player home to the journey.
inline constexpr const char* kJourneyRestored = "journeyRestored";

}  // namespace wf::events
