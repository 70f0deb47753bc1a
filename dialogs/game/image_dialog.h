#pragma once
// The current chapter's landmark picture over the whole screen (from the home screen's and the
// play screen's title): the built-in or downloaded picture covering the screen, or on a screen
// of another shape (a wide window) whole over its blurred copy, following the window when it
// turns; the level's default background while the picture downloads (it shows as soon as it
// arrives).
// Its buttons close it or go to the level list.
#include <string>

#include "core/app_event_dispatcher.h"
#include "dialogs/dialog.h"
#include "engine/core/pixels.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "play/landmark_picture.h"
#include "play/level_look.h"

namespace wf {

class ImageDialog : public Dialog {
 public:
  // --- set in the template
  eng::ui::RectTransform* canvasBG = nullptr;  // the display area (an Image on it shows the picture)
  BGSetter::Look defaultBG, defaultBGForDarkMode;
  eng::ui::Text* titleText = nullptr;  // the chapter's name (optional)
  PictureFit* pictureFit = nullptr;     // the picture itself (optional: without, the area shows it)

  // --- state
  std::string lastUsedPath;
  int whatBGIsUsed = -1;  // -1 nothing yet, 0 light default, 1 dark default, 2 landmark picture
  bool isInited = false;
  bool isCleaned = false;

  // Shows the current chapter's picture (or a default and starts its download).
  void SetLandmarkBG();
  void OnCloseClicked();
  void OnLevelListClicked();
  void OnImageDownloaded(AppEventOf<int>& e);

  // Shows `bg` in the display area (without a PictureFit: cut to its shape from the middle).
  void setSprite(eng::Pixels bg);

  void Awake() override;
  void OnDestroy() override;

 protected:
  void OnShow() override;

 private:
  void SetDefaultBGIfNeeded();
  eng::ui::Image* Area() const;
  void StopListening();
  std::string loadingUrl_;  // the picture being loaded off the frame path
};

}  // namespace wf
