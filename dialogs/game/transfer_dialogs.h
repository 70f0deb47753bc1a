#pragma once
// The two dialogs that take a journey to another phone, opened from the settings dialog:
//
//   TransferCodeDialog ("Move to another phone"): asks the server for a transfer code (a fresh
//     backup goes first) and shows it in two groups, with how to use it; or says plainly what
//     went wrong.
//   EnterCodeDialog ("I have a code"): the player types the code; the dialog shows what this
//     phone will have after the move (the level per language, the diamonds) and asks to
//     confirm; the restore follows, and its result shows. Closing it after a restore sends
//     events::kJourneyRestored (whoever runs the screens takes the player home).
//
// Both talk to the server client (server_client/backup_client.h); a server that is down, slow
// or answers garbage changes nothing and shows a message. Every answer comes back through
// ShowCode / ShowPreview / ShowRestored, which tests may call with answers of their own.
#include <string>
#include <vector>

#include "dialogs/dialog.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "server_client/backup_client.h"

namespace wf {

class TransferCodeDialog : public Dialog {
 public:
  // --- set in the template
  eng::GameObject* busy = nullptr;     // shown while the server is asked
  eng::GameObject* codeBox = nullptr;  // the code and how to use it
  eng::ui::Text* codeText = nullptr;
  eng::ui::Text* message = nullptr;    // what went wrong (a term)

  // The term that says what went wrong (empty for a code).
  static std::string MessageOf(BackupClient::CodeResult::Kind kind);
  void ShowCode(const BackupClient::CodeResult& result);
  void OnCloseButtonClick();

 protected:
  void OnShow() override;
};

class EnterCodeDialog : public Dialog {
 public:
  // --- set in the template
  eng::GameObject* entryPanel = nullptr;    // the field, "Next", the message line
  eng::GameObject* confirmPanel = nullptr;  // what will come, "Restore", "Cancel"
  eng::GameObject* donePanel = nullptr;     // the journey is here, "OK"
  eng::GameObject* busy = nullptr;
  eng::ui::InputField* codeInput = nullptr;
  eng::ui::Text* message = nullptr;          // entry: what went wrong (a term)
  std::vector<eng::ui::Text*> levelRows;     // confirm: one row per language
  float rowsCenterY = 0, rowSpacing = 58;    // where the rows shown are centred
  eng::ui::Text* diamondsText = nullptr;     // confirm: the diamonds after the move
  eng::ui::Text* doneText = nullptr;         // done: the result (a term)

  static std::string MessageOf(BackupClient::Preview::Kind kind);
  static std::string MessageOf(BackupClient::RestoreResult result);

  void OnNextClick();     // looks the code up
  void OnRestoreClick();  // redeems it
  void OnCancelClick();   // back to the field
  void OnDoneClick();     // closes
  void OnCloseButtonClick();
  bool CanResponseEscape() override;

  void ShowPreview(const BackupClient::Preview& preview);
  void ShowRestored(BackupClient::RestoreResult result);

  // Which panel shows: "entry", "confirm" or "done" (for tests).
  std::string State() const;
  bool restored = false;

 protected:
  void OnShow() override;

 private:
  void Panel(eng::GameObject* shown);
  void Busy(bool on);
  std::string code_;  // the code looked up
  bool waiting_ = false;
};

}  // namespace wf
