#pragma once
// The letter wheel: builds the letter boxes on a circle, turns pointer presses and drags into a
// selection of letters, submits the formed word on release and shuffles the boxes.
//
// Scene wiring: letterObject (the box template, see letter.h), centerPoint (centre of the
// circle, parent of the boxes), leftPoint and topPoint (markers of the room to the side and
// above the centre), canvas (the screen's root rectangle: wheel distances are measured in its
// units), shuffleImage (the icon spun by a shuffle), and a child of the wheel named "pan bg"
// (the round background, sized by CreateLetters; tagged "Pan" when it has no tag). The wheel's
// object (tagged "Pan") must be an ancestor of the boxes so that presses on them reach it; a
// press counts only on objects tagged "Letter", "Pan" or "BottomBG". Where its words go comes as
// `links`.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/events.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf {

class Letter;

// The wheel's neighbours on its screen, handed in by whoever puts the screen together (the
// board's part by JoinWheelAndBoard, the dialog stack's by the play screen's controller). Each
// may be unset: the wheel goes on without it.
struct WheelLinks {
  // A dialog shows: no drag starts or grows.
  std::function<bool()> isDialogShowing;
  // The level on the board is solved: no drag starts until the next one is laid out.
  std::function<bool()> levelFinished;
  // A drag began on a letter, and every release (with or without a word).
  std::function<void()> dragBegan;
  std::function<void()> dragEnded;
  // The word a drag formed, on its release (before dragEnded).
  std::function<void(const std::u16string& word)> submit;
};

class Pan : public eng::Component, public eng::ui::IPointerDownHandler, public eng::ui::IPointerUpHandler {
 public:
  static Pan* instance;
  // Selection radii (canvas units): the first letter of a drag, and the later ones.
  static float RADIUS2;
  static float RADIUSBIG;

  WheelLinks links;

  // --- scene wiring
  eng::Template letterObject;
  eng::ui::RectTransform* centerPoint = nullptr;
  eng::ui::RectTransform* leftPoint = nullptr;
  eng::ui::RectTransform* topPoint = nullptr;
  eng::ui::RectTransform* canvas = nullptr;
  eng::ui::Image* shuffleImage = nullptr;
  eng::ui::Image* mouse = nullptr;  // pointer marker, development builds only

  // --- state
  std::vector<eng::Vec2> letterPoses;  // world position of each box, in `letters` order
  std::vector<Letter*> letters;        // in the order of the level's letters
  std::vector<eng::Vec2> lettersAnchoredPositions;
  bool isDragging = false;
  bool isShuffling = false;
  std::vector<int> currentIndexes;  // selected boxes, in selection order
  eng::Vec3 mousePoint;             // the pointer in world coordinates

  // Sets the preview's word to the current level's letters and builds the boxes.
  void LoadLevel();
  void CreateLetters();
  void RemoveCurrentLetters();
  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;
  void ShuffleTouched();
  void ResetLetters();
  void ResetMe();
  void SetSelectedLetters();
  // Index of the box nearest to a world point (lower index on ties); -1 without boxes.
  int GetNearestPosition(eng::Vec3 point) const;
  bool CloseEnoughForInitalTouch();
  std::vector<eng::Vec3> BuildPoints() const;
  // For each character of the word, the first box with that letter not yet taken.
  std::vector<Letter*> GetLetterBoxesWithWord(const std::u16string& word) const;

  // Box size, circle radius and selection radii of a wheel of n letters with the given room.
  struct Geometry {
    int boxSize = 0;
    int half = 0;
    float radius = 0;
    float radiusBig = 0;
    float radius2 = 0;
  };
  static Geometry ComputeGeometry(int n, float roomAbove, float roomSide);

  Pan();
  ~Pan() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsDialogShowing() const { return links.isDialogShowing && links.isDialogShowing(); }
  // Distance in canvas units between box k and a pointer at a screen point.
  float CanvasDistance(int k, eng::Vec2 screen) const;
  eng::Vec2 PointerScreen() const;
  void OnBoxesCollapsed();
  void OnBoxesExpanded();
  void PlayClip(const std::string& clip);
  eng::Vec2 pointerScreen_;
  eng::tween::SequencePtr shuffleSeq_;
  eng::tween::TweenPtr spin_;
};

}  // namespace wf
