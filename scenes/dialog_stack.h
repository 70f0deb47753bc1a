#pragma once
// The dialog stack of a screen: an object "Systems" with the stack (DialogController), the
// registry and the templates of every family of dialogs (help, game, shop, feedback, daily). The
// screens build it first; the audio lives on the persistent root.
namespace wf::scenes {

void BuildDialogStack();

}  // namespace wf::scenes
