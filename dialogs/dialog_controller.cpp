/*
 * Creates dialogs from templates and keeps them in a stack with one current dialog. ShowDialog
 * settles what happens to the current one, makes the new one current and subscribes to its
 * signals; when that dialog closes, the closed signal leads back here, pops the stack and shows
 * the next live one below. The stack holds handles, so entries destroyed by other means are
 * skipped or dropped instead of being used.
 */
#include "dialogs/dialog_controller.h"

#include "core/events.h"
#include "core/reg.h"
#include "dialogs/dialog_registry.h"

namespace wf {

namespace {
void Send(const char* event, DialogType type) { Reg::EventDispatcher().DispatchEventWith(event, type); }
}  // namespace

// A closed dialog can still be reached through its handle until the frame ends, so being marked
// for destruction counts as dead too.
bool DialogController::Alive(const eng::Handle<Dialog>& d) {
  Dialog* p = d.get();
  return p && !p->IsDestroying();
}

Dialog* DialogController::GetDialog(DialogType type) {
  DialogRegistry* registry = DialogRegistry::Instance();
  if (!registry) return nullptr;
  eng::Template tmpl;
  if (!registry->TryGetDialog(type, tmpl) || !tmpl) return nullptr;
  eng::GameObject* go = eng::Instantiate(tmpl, nullptr);
  if (!go) return nullptr;
  auto* dialog = go->GetComponent<Dialog>();
  if (!dialog) {
    eng::Destroy(go);  // not a dialog template
    return nullptr;
  }
  dialog->dialogType = type;
  return dialog;
}

void DialogController::ShowDialog(DialogType type, DialogShow option, DialogParamPtr dialogParam) {
  if (Dialog* dialog = GetDialog(type)) ShowDialog(dialog, option, std::move(dialogParam));
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option, DialogParamPtr dialogParam) {
  if (!dialog || dialog->IsDestroying()) return;
  Dialog* cur = GetCurrentDialog();
  // If it is already showing, Show returns at once, so a new parameter is stored without OnShow
  // reading it again.
  if (cur == dialog) {
    // Already current: only the parameter is new.
    dialog->SetDialogParam(std::move(dialogParam));
    dialog->Show();
    return;
  }
  Dialog* replaced = nullptr;
  if (cur) {
    switch (option) {
      case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
        // The rejected dialog is destroyed, since otherwise its fresh clone would stay behind with
        // no one holding it.
        eng::Destroy(dialog->gameObject());
        return;
      case DialogShow::STACK:
        // The hidden dialog keeps its place in the stack, to be shown again once those above it
        // close.
        cur->isShowing = false;
        cur->OnHide();
        break;
      case DialogShow::REPLACE_CURRENT:
        // Taken off the stack now but closed only after the new dialog is current. Its closed
        // signal then fails the current_ test in OnOneDialogClosed, so it neither pops the new
        // entry nor brings back an older dialog.
        if (!dialogs_.empty()) dialogs_.pop_back();
        replaced = cur;
        break;
      case DialogShow::OVER_CURRRENT:
      case DialogShow::SHOW_PREVIOUS:
        break;
    }
  }
  current_ = eng::Handle<Dialog>(dialog);
  // A dialog coming back still has its listeners and its stack entry; adding them again would
  // handle its next close twice.
  if (option != DialogShow::SHOW_PREVIOUS) {
    eng::Handle<DialogController> self(this);
    dialog->OnDialogOpened.AddListener([self](Dialog* d) {
      if (DialogController* c = self.get()) c->OnOneDialogOpened(d);
    });
    dialog->OnDialogClosed.AddListener([self](Dialog* d) {
      if (DialogController* c = self.get()) c->OnOneDialogClosed(d);
    });
    dialogs_.emplace_back(dialog);
    Send(events::kDialogOpened, dialog->dialogType);
  }
  if (replaced) replaced->Close();
  dialog->SetDialogParam(std::move(dialogParam));
  dialog->Show();
}

void DialogController::OnOneDialogOpened(Dialog* dialog) { Send(events::kDialogOpened, dialog->dialogType); }

void DialogController::OnOneDialogClosed(Dialog* dialog) {
  const DialogType type = dialog->dialogType;
  // The current dialog is also the top entry, so one pop removes it. With a calendar under a
  // gallery, closing the gallery pops it, finds the calendar alive and shows it with its own
  // parameter. A dialog that was merely covered by OVER_CURRRENT is still showing, so its Show
  // does nothing.
  if (current_.get() == dialog) {
    current_.reset();
    if (!dialogs_.empty()) dialogs_.pop_back();
    Dialog* previous = nullptr;
    while (!dialogs_.empty()) {
      if (Alive(dialogs_.back())) {
        previous = dialogs_.back().get();
        break;
      }
      dialogs_.pop_back();  // destroyed by other means
    }
    if (previous)
      ShowDialog(previous, DialogShow::SHOW_PREVIOUS, previous->dialogParam());
    else
      Send(events::kDialogsCleared, type);
  }
  Send(events::kDialogCleared, type);
}

// The result says whether the back key was used up, not whether something closed: a dialog that
// holds the key returns true and stays open.
bool DialogController::TryCloseCurrentDialog() {
  Dialog* cur = GetCurrentDialog();
  if (!cur) return false;
  if (cur->HoldsBackKey()) return true;
  switch (BackKeyReactionOf(cur->dialogType)) {
    case BackKeyReaction::Close:
      cur->Close();
      return true;
    case BackKeyReaction::Ask:
      if (!cur->CanResponseEscape()) return false;
      cur->Close();
      return true;
    case BackKeyReaction::Forward:
      cur->OnEscapeButtonClick();
      return true;
    case BackKeyReaction::Ignore:
      return false;
  }
  return false;
}

void DialogController::CloseCurrentDialog() {
  if (Dialog* cur = GetCurrentDialog()) cur->Close();
}

// Looks only at the current dialog; one of this type lower in the stack is left alone.
void DialogController::CloseDialog(DialogType type) {
  Dialog* cur = GetCurrentDialog();
  if (cur && cur->dialogType == type) cur->Close();
}

bool DialogController::IsDialogShowing() const { return GetCurrentDialog() != nullptr; }

bool DialogController::IsDialogShowing(DialogType type) const {
  Dialog* cur = GetCurrentDialog();
  return cur && cur->dialogType == type;
}

// Unlike IsDialogShowing, this also finds dialogs hidden beneath the current one.
bool DialogController::HasDialog(DialogType type) const {
  for (const auto& d : dialogs_)
    if (Alive(d) && d->dialogType == type) return true;
  return false;
}

Dialog* DialogController::GetCurrentDialog() const { return Alive(current_) ? current_.get() : nullptr; }

// The order is that of the stack, the oldest first and the top one last.
std::vector<Dialog*> DialogController::LiveDialogs() const {
  std::vector<Dialog*> out;
  for (const auto& d : dialogs_)
    if (Alive(d)) out.push_back(d.get());
  return out;
}

}  // namespace wf
