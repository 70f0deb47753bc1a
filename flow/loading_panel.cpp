/*
 * Lights a row of letters one by one: each timer tick activates the letters whose index is below
 * currIndex, then raises currIndex.
 */
#include "flow/loading_panel.h"

namespace wf {

void LoadingPanel::Awake() {
  if (!frameTimer) return;
  eng::Handle<LoadingPanel> self(this);
  frameTimer->onFrameUpdated = [self](float frameTime) {
    if (LoadingPanel* p = self.get()) p->OnFrameUpdated(frameTime);
  };
}

void LoadingPanel::Restart() {
  currIndex = 0;
  UpdateFrame();
  if (frameTimer && !frameTimer->IsRunning()) frameTimer->Play();
}

void LoadingPanel::OnFrameUpdated(float /*frameTime*/) {
  // With three letters, the tick that shows all three leaves currIndex at 4; the next finds 4 > 3
  // and starts again from none.
  if (currIndex > static_cast<int>(letters.size())) currIndex = 0;
  UpdateFrame();
  currIndex += 1;
}

void LoadingPanel::UpdateFrame() {
  for (std::size_t i = 0; i < letters.size(); ++i)
    if (letters[i]) letters[i]->SetActive(static_cast<int>(i) < currIndex);
}

int LoadingPanel::ShownCount() const {
  int n = 0;
  for (eng::GameObject* l : letters)
    if (l && l->activeSelf()) ++n;
  return n;
}

}  // namespace wf
