#pragma once
// The home screen's background: the picture of the journey's current landmark (the unlocked
// chapter), built in or downloaded, its thumbnail made once it is shown; the scene's sky
// (`sky` to `skyBottom`) while there is none. Another game language shows its own landmark.
// With a PictureFit the picture is fitted to the window: on a wide one whole, at the side the
// text is read from, with the screen's column beside it.
#include <string>

#include "core/app_event.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "play/landmark_picture.h"

namespace wf {

class HomeBackground : public eng::Component {
 public:
  eng::ui::Image* image = nullptr;  // the Image on the same object when unset
  PictureFit* fit = nullptr;        // fits `image` (its picture) when set
  eng::Color sky, skyBottom;        // the gradient without a picture

  void Refresh();
  void Start() override;
  void OnDestroy() override;
  // Another game language: its current landmark (even when the chapter number is the same).
  void OnLanguageChanged(wf::AppEventOf<std::string, std::string>& evt);
  int shownChapter() const { return shownChapter_; }
  const std::string& shownUrl() const { return shownUrl_; }

 private:
  int shownChapter_ = -1;
  std::string shownUrl_;
  bool listening_ = false;
};

}  // namespace wf
