/*
 * Each server request leaves with a handle to its dialog, and the answer comes in through a Show
 * method that first hides the busy sign and then picks what is visible. The entry dialog moves
 * between three panels: a code that passes the local check is looked up, a good preview opens the
 * confirmation, and a restore ends on the result panel whether it worked or not. code_ carries the
 * checked code from the lookup to the restore, and waiting_ holds off the entry dialog's other
 * buttons and the back key between question and answer.
 */
#include "dialogs/game/transfer_dialogs.h"

#include "content/backup/transfer_code.h"
#include "content/languages.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/services/localization.h"
#include "engine/ui/localized_text.h"

namespace wf {

namespace {

void PlaySound(const AudioClip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->*clip);
}

// Shows `term` (with its parameters) on a text of the template: through its LocalizedText when
// it has one, else as it is.
void Say(eng::ui::Text* text, const std::string& term, const eng::LocalizationParams& params = {}) {
  if (!text) return;
  if (auto* loc = text->GetComponent<eng::ui::LocalizedText>()) {
    loc->SetParameters(params);
    loc->SetTerm(term);
  } else {
    text->text = eng::Localization::ApplyParams(term, params);
  }
}

void Toggle(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// "12,345" (the thousands of a diamond count grouped as the counters group them).
std::string Grouped(int n) {
  std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, itself included, are a multiple of three:
    // in 12345 that is at i = 2, with 3 left. The test i > 0 keeps 123456 from starting with a
    // comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Move to another phone

std::string TransferCodeDialog::MessageOf(BackupClient::CodeResult::Kind kind) {
  using K = BackupClient::CodeResult::Kind;
  // NoBackup and NotOk leave the switch for the general message below it, which also answers for a
  // value not listed here.
  switch (kind) {
    case K::Ok: return "";
    case K::TooMany: return "You asked for many codes today. Try again tomorrow.";
    case K::NotRegistered:
    case K::NetworkError: return "No connection to the server. Try again later.";
    case K::NoBackup:
    case K::NotOk: break;
  }
  return "The code could not be made. Try again in a minute.";
}

void TransferCodeDialog::OnShow() {
  Dialog::OnShow();
  PlaySound(&AudioManager::open);
  // The request starts as the dialog opens, so it opens in its waiting look; ShowCode later picks
  // the code box or the message.
  Toggle(busy, true);
  Toggle(codeBox, false);
  Toggle(message ? message->gameObject() : nullptr, false);
  // The close button works while the server is asked, so the dialog can be gone when the answer
  // comes; the handle then gives null and the answer is dropped.
  eng::Handle<TransferCodeDialog> self(this);
  BackupClient::RequestCode([self](BackupClient::CodeResult r) {
    if (TransferCodeDialog* d = self.get()) d->ShowCode(r);
  });
}

void TransferCodeDialog::ShowCode(const BackupClient::CodeResult& r) {
  Toggle(busy, false);
  const bool ok = r.kind == BackupClient::CodeResult::Ok;
  Toggle(codeBox, ok);
  Toggle(message ? message->gameObject() : nullptr, !ok);
  if (ok) {
    // The term is nothing but its parameter, so the code shows exactly as the server client gave
    // it.
    Say(codeText, "{[num]}", {{"num", r.code}});
  } else {
    Say(message, MessageOf(r.kind));
  }
}

void TransferCodeDialog::OnCloseButtonClick() {
  PlaySound(&AudioManager::close);
  Close();
}

// ---------------------------------------------------------------------------------------------
// I have a code

std::string EnterCodeDialog::MessageOf(BackupClient::Preview::Kind kind) {
  using K = BackupClient::Preview::Kind;
  switch (kind) {
    case K::Ok: return "";
    case K::Invalid: return "This code is not valid. Check it, or make a new one.";
    case K::OwnCode: return "This code was made on this phone. Enter it on your new phone.";
    case K::TooMany: return "Too many tries. Try again in an hour.";
    case K::NotRegistered:
    case K::NetworkError: return "No connection to the server. Try again later.";
    case K::NotOk: break;
  }
  return "The server's answer could not be read. Try again later.";
}

std::string EnterCodeDialog::MessageOf(BackupClient::RestoreResult r) {
  using R = BackupClient::RestoreResult;
  // Refusals of the code itself share the preview's words. Connection and reading failures have
  // their own here, because these messages announce another attempt at the next start.
  switch (r) {
    case R::Restored: return "Your journey is here!";
    case R::Invalid: return MessageOf(BackupClient::Preview::Invalid);
    case R::OwnCode: return MessageOf(BackupClient::Preview::OwnCode);
    case R::TooMany: return MessageOf(BackupClient::Preview::TooMany);
    case R::NotRegistered:
    case R::NetworkError: return "No connection to the server. Your journey will come at the next start.";
    case R::NotOk: break;
  }
  return "The journey could not be read. It will be tried again at the next start.";
}

void EnterCodeDialog::OnShow() {
  Dialog::OnShow();
  PlaySound(&AudioManager::open);
  Panel(entryPanel);
  Busy(false);
  Toggle(message ? message->gameObject() : nullptr, false);
  if (codeInput) codeInput->ActivateInputField();
}

// The active flags of the panels are the dialog's only record of where it is; State() reads them
// back. Switching a panel elsewhere could leave two showing.
void EnterCodeDialog::Panel(eng::GameObject* shown) {
  for (eng::GameObject* p : {entryPanel, confirmPanel, donePanel}) Toggle(p, p == shown);
}

// waiting_ is the lock the click handlers test and the busy object is its visible sign. They
// change together here so that the two cannot disagree.
void EnterCodeDialog::Busy(bool on) {
  waiting_ = on;
  Toggle(busy, on);
}

// Entry is the answer when neither other panel is active, which includes a template without them.
std::string EnterCodeDialog::State() const {
  if (confirmPanel && confirmPanel->activeSelf()) return "confirm";
  if (donePanel && donePanel->activeSelf()) return "done";
  return "entry";
}

void EnterCodeDialog::OnNextClick() {
  if (waiting_) return;
  PlaySound(&AudioManager::button);
  const std::string typed = codeInput ? codeInput->text() : std::string();
  auto code = backup::NormaliseCode(typed);
  // A code that cannot be normalised is turned down here, without asking the server.
  if (!code) {
    Toggle(message ? message->gameObject() : nullptr, true);
    Say(message, "A code has 10 letters and digits, like ABCDE-12345.");
    return;
  }
  // Kept for OnRestoreClick, which redeems the code that was previewed and does not read the field
  // again.
  code_ = *code;
  Toggle(message ? message->gameObject() : nullptr, false);
  Busy(true);
  eng::Handle<EnterCodeDialog> self(this);
  BackupClient::PreviewCode(code_, [self](BackupClient::Preview p) {
    if (EnterCodeDialog* d = self.get()) d->ShowPreview(p);
  });
}

void EnterCodeDialog::ShowPreview(const BackupClient::Preview& p) {
  Busy(false);
  if (p.kind != BackupClient::Preview::Ok) {
    // The message line belongs to the entry panel, so a failed lookup has to show that panel for
    // its reason to be seen.
    Panel(entryPanel);
    Toggle(message ? message->gameObject() : nullptr, true);
    Say(message, MessageOf(p.kind));
    return;
  }
  // One row per language with progress, in the game's order, the block centred where the rows
  // stand; the rest stay hidden. The language's name is said in the language of the interface
  // (its font has the letters for it).
  std::vector<std::pair<std::string, int>> shown;
  // The codes and the language names are read with the same index, so the two lists must keep the
  // same order. A level under a code that is not in the list gets no row.
  for (std::size_t i = 0; i < LanguageUtils::codes.size(); ++i) {
    auto it = p.levels.find(std::string(LanguageUtils::codes[i]));
    if (it != p.levels.end()) shown.emplace_back(std::string(LanguageUtils::supportedLanguagesName[i]), it->second);
  }
  // Half the block's height above the centre: three rows at spacing 58 around 0 stand at 58, 0 and
  // -58, and a single row stands on the centre itself. The count becomes a float before 1 is taken
  // off, since an unsigned zero would wrap.
  const float top = rowsCenterY + rowSpacing * (static_cast<float>(std::min(shown.size(), levelRows.size())) - 1) / 2;
  for (std::size_t row = 0; row < levelRows.size(); ++row) {
    eng::ui::Text* text = levelRows[row];
    Toggle(text->gameObject(), row < shown.size());
    if (row >= shown.size()) continue;
    if (auto* rt = text->rectTransform())
      rt->SetAnchoredPosition({rt->anchoredPosition().x, top - rowSpacing * static_cast<float>(row)});
    Say(text, "{[lang]}: level {[num]}",
        {{"lang", eng::Localization::Translate(shown[row].first)}, {"num", std::to_string(shown[row].second)}});
  }
  Say(diamondsText, "{[num]}", {{"num", Grouped(p.diamonds)}});
  Panel(confirmPanel);
}

void EnterCodeDialog::OnCancelClick() {
  if (waiting_) return;
  PlaySound(&AudioManager::close);
  // Only the panel changes; code_ stays until the next lookup that passes the check replaces it.
  Panel(entryPanel);
}

void EnterCodeDialog::OnRestoreClick() {
  // An empty code_ means that no code has passed the check yet, so there is nothing to redeem.
  if (waiting_ || code_.empty()) return;
  PlaySound(&AudioManager::button);
  Busy(true);
  eng::Handle<EnterCodeDialog> self(this);
  BackupClient::Restore(code_, [self](BackupClient::RestoreResult r) {
    if (EnterCodeDialog* d = self.get()) d->ShowRestored(r);
  });
}

void EnterCodeDialog::ShowRestored(BackupClient::RestoreResult r) {
  Busy(false);
  // Success and failure share the result panel; this flag is what tells OnDoneClick whether to
  // announce the journey.
  restored = r == BackupClient::RestoreResult::Restored;
  Say(doneText, MessageOf(r));
  Panel(donePanel);
}

void EnterCodeDialog::OnDoneClick() {
  PlaySound(&AudioManager::button);
  Close();
  if (restored) Reg::EventDispatcher().DispatchEvent(events::kJourneyRestored);
}

void EnterCodeDialog::OnCloseButtonClick() {
  // While the server is asked, the dialog stays: its answer is on the way.
  if (waiting_) return;
  // On the result panel the close button must do what "OK" does, or a restored journey would go
  // unannounced.
  if (State() == "done") return OnDoneClick();
  PlaySound(&AudioManager::close);
  Close();
}

// The back key is refused during a request, and on the result panel, where the way out is
// OnDoneClick with its event.
bool EnterCodeDialog::CanResponseEscape() { return !waiting_ && State() != "done"; }

}  // namespace wf
